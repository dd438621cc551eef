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
    /** On X11, a bare window, or one that the window manager frames as it does a host's window. */
    enum class Frame
    {
        none,
        windowManager
    };

    /** Throws when there is no display or the editor does not open. */
    explicit HostWindow (HostedPlugin&, Frame = Frame::none);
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

    // On X11 only.

    /** Whether the window is on the screen, which a window manager may take a while to allow. */
    bool isViewable() const;

    /** The title of whatever window of the display has the keyboard. */
    juce::String getFocusedWindowTitle() const;

    /** Gives the keyboard to a top-level window of the display, as a window manager does when the user clicks it.
        Returns false when there is no such window.
    */
    bool focusWindowTitled (const juce::String&);

    /** Presses the keys of the text on whatever window has the keyboard: lower-case letters, digits, "/-._" and
        a new line for Return.
    */
    void type (const juce::String&);

    class Native;

private:
    HostedPlugin* plugin;
    std::unique_ptr<Native> native;
    WindowSize size;
};
} // namespace host
