#pragma once

#include "synthesis/room/RoomParameters.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** A small cube on a disc, with one wall lit. A click lights the next wall, and a right-click the one before. */
class MaterialDropdownSwitcher final : public juce::Component, public juce::SettableTooltipClient
{
public:
    MaterialDropdownSwitcher();

    size_t getSelectedWall() const noexcept { return selectedWall; }

    std::function<void()> onChange;

    void paint (juce::Graphics&) override;
    void mouseDown (const juce::MouseEvent&) override;

private:
    size_t selectedWall = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MaterialDropdownSwitcher)
};
