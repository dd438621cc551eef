#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class Vyrmoth2AudioProcessor;

/** The BROWSER page: banks, categories and presets side by side, and the dialogs that open over them.

    Sends a change message when it is enlarged or shrunk, and when the processor's current preset or the files
    of the library have changed through it. Message thread only.
*/
class BrowserWrapper final : public juce::Component, public juce::ChangeBroadcaster
{
public:
    explicit BrowserWrapper (Vyrmoth2AudioProcessor&);
    ~BrowserWrapper() override;

    /** Places the page. While it is enlarged it reaches further up than the given bounds. */
    void setBoundsWithEnlarge (juce::Rectangle<int> bounds, bool enlarge);

    void setListWidths (int bankWidth, int categoryWidth);

    /** Starts afresh from the settings, after the banks folder or the way to search it has changed. */
    void rebuild();

    /** Rescans, and selects the processor's bank, categories and preset. Loads nothing. */
    void syncSelection();

    /** Shows the save form in place of the preset table, or the table again. */
    void toggleSaveWindow();
};
