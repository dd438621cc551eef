#pragma once

#include "bindings/hosting/HostWindow.h"

namespace host
{
/** The system's side of a HostWindow: the window itself, and the plug-in's window inside it. */
class HostWindow::Native
{
public:
    /** Throws when there is no display. */
    explicit Native (Frame);
    ~Native();

    std::uintptr_t getHandle() const;
    void setSize (WindowSize);

    bool hasEditor() const;
    WindowSize getEditorSize() const;

    /** Whether the editor has a window of its own inside it, which OpenGL draws into. */
    bool editorHasChild() const;

    void destroy();
    juce::Image capture (WindowSize) const;

    struct MouseStep
    {
        enum class Kind
        {
            move,
            press,
            release
        };

        Kind kind;
        juce::Point<int> position;
        bool isButtonHeld = false;
    };

    /** Sends the steps to the editor's window as they are, without moving the display's pointer. */
    void sendMouse (std::initializer_list<MouseStep>);

    // On X11 only, as HostWindow's.
    bool isViewable() const;
    juce::String getFocusedWindowTitle() const;
    bool focusWindowTitled (const juce::String&);
    void type (const juce::String&);

private:
    struct Handles;
    std::unique_ptr<Handles> handles;
};
} // namespace host
