#include "processor/state/MissingIrPrompt.h"

#include "core/Paths.h"

MissingIrPrompt::MissingIrPrompt (int slotIndex, Callback callback) : slot (slotIndex), onLocated (std::move (callback))
{}

MissingIrPrompt::~MissingIrPrompt()
{
    cancelPendingUpdate();
}

void MissingIrPrompt::setMissingPath (const juce::String& path)
{
    if (missingPath.exchange (path).isNotEmpty() || path.isNotEmpty())
        triggerAsyncUpdate();
}

void MissingIrPrompt::handleAsyncUpdate()
{
    dialogs.reset();
    const auto path = missingPath.load();

    if (path.isEmpty())
        return;

    dialogs.emplace().ask ("IR " + juce::String (slot + 1) + " not found",
                           "The IR \"" + paths::getFileName (path) + "\" doesn't exists.\n\nOriginal path: " + path
                               + "\n\nDo you want to locate it?",
                           [this, path] { chooseReplacement (path); });
}

void MissingIrPrompt::chooseReplacement (const juce::String& path)
{
    const FileQuery query { .title = "Locate " + paths::getFileName (path) + "...",
                            .start = paths::resolve (path).getParentDirectory(),
                            .patterns = paths::getChooserPatterns (paths::audioExtensions) };

    dialogs->chooseFile (query,
                         [this] (const juce::File& chosen)
                         {
                             if (chosen.existsAsFile())
                                 onLocated (chosen.getFullPathName());
                         });
}
