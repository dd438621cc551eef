/*
 * Opens and closes the plug-in's editor as a host would, and lets a test act on it and update it
 * without waiting for timers.
 */
#include "support/EditorRig.h"

#include "editor/Vyrmoth2PluginWindow.h"
#include "support/Waiting.h"

namespace test
{
EditorRig::EditorRig (const std::function<void (Rig&)>& beforeOpening)
{
    if (beforeOpening != nullptr)
        beforeOpening (*this);

    openEditor();
}

EditorRig::~EditorRig()
{
    closeEditor();
}

void EditorRig::openEditor()
{
    frame.reset (processor.createEditorIfNeeded());
    person = std::make_unique<User> (*frame);
}

void EditorRig::closeEditor()
{
    // The processor must hear of it while the editor still exists.
    if (frame != nullptr)
        processor.editorBeingDeleted (frame.get());

    frame.reset();
    person.reset();
}

juce::Component& EditorRig::window() const
{
    return find<Vyrmoth2PluginWindow>();
}

void EditorRig::refresh()
{
    // Comes first, so that the window polls a state that includes what the messages changed.
    deliverMessages();
    find<Vyrmoth2PluginWindow>().refresh();
}

void EditorRig::click (const juce::String& label)
{
    user().click (find<juce::Button> (label));
    refresh();
}
} // namespace test
