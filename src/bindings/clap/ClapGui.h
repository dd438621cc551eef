#pragma once

#include "bindings/clap/ClapHostLink.h"
#include "bindings/clap/EditorFrame.h"
#include "bindings/clap/MessageLoop.h"

/** A processor's editor as a CLAP host sees it: embedded in the host's window, never floating.
    Message thread only. Between destroy and create, whatever needs the editor fails.
*/
class ClapGui
{
public:
    ClapGui (juce::AudioProcessor&, ClapHostLink&, MessageLoop&);

    bool isApiSupported (const char* api, bool isFloating) const;
    bool getPreferredApi (const char** api, bool* isFloating) const;

    bool create (const char* api, bool isFloating);
    void destroy();
    bool setParent (const clap_window*);
    bool show() { return setVisible (true); }
    bool hide() { return setVisible (false); }

    bool setScale (double scale);
    bool getSize (uint32_t* width, uint32_t* height) const;
    bool canResize() const;
    bool getResizeHints (clap_gui_resize_hints*) const;
    bool adjustSize (uint32_t* width, uint32_t* height) const;
    bool setSize (uint32_t width, uint32_t height);

private:
    bool setVisible (bool shouldBeVisible);

    /** Asks the host to follow the editor's size, and goes back if it refuses. Host's main thread. */
    void resizeHostWindow();

    juce::AudioProcessor& processor;
    ClapHostLink& host;
    MessageLoop& messageLoop;
    std::unique_ptr<EditorFrame> frame;
    EditorFrame::Size hostWindowSize;

    JUCE_DECLARE_NON_COPYABLE (ClapGui)
};
