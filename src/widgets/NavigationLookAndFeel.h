#pragma once

#include "widgets/VortanLookAndFeel.h"

/** The style of the tab row, in its own colours.

    The captions of the slot tabs and page tabs select their corners, so that each group forms one bar.
    The button texts "irLink_icon" and "irLock_icon" are drawn as a chain link and a padlock.
*/
class NavigationLookAndFeel : public vortan::VortanLookAndFeel
{
public:
    NavigationLookAndFeel();

    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour&, bool over, bool down) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool over, bool down) override;
};
