#pragma once

#include "host/HostedPlugin.h"

#include <juce_graphics/juce_graphics.h>

namespace host
{
/** The window in which a host shows a plug-in's editor, open for as long as this lives: an X11 window, or a
    window of its own on Windows.

    Tests that run side by side do not disturb it: it keeps its pixels when covered, and its mouse events are sent
    straight to the editor, without moving the display's pointer. Positions are in pixels from its top left.
*/
class HostWindow
{
public:
    /** Throws when there is no display or the editor does not open. */
    explicit HostWindow (HostedPlugin&);
    ~HostWindow();

    WindowSize getSize() const { return size; }
    void setSize (WindowSize);

    /** The size of the plug-in's own window inside this one. */
    WindowSize getEditorSize() const;

    /** OpenGL draws into a further window inside the plug-in's. */
    bool editorUsesOpenGL() const;

    /** Closes the editor, and returns whether it took its window with it. */
    bool closeEditor();

    /** Destroys the window under the editor, which is still open. */
    void destroyEarly();

    /** Leaves the editor open for good, so that the plug-in may be destroyed before this window. */
    void forgetPlugin();

    juce::Image capture() const;

    /** The events of each arrive together: between them the editor might look at the real, idle pointer. */
    void dragAndHold (juce::Point<int> from, juce::Point<int> to);
    void drag (juce::Point<int> from, juce::Point<int> to);
    void click (juce::Point<int> position) { drag (position, position); }

    class Native;

private:
    HostedPlugin* plugin;
    std::unique_ptr<Native> native;
    WindowSize size;
};
} // namespace host
