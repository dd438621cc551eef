#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Dims whatever lies beneath it and keeps the mouse away from it. Sends a change message when it is clicked. */
class DisabledOverlay : public juce::Component, public juce::ChangeBroadcaster
{
public:
    /** The corner size lets the veil follow a rounded box. */
    explicit DisabledOverlay (float cornerSizeToUse = 0.0f) : cornerSize (cornerSizeToUse) {}

    void paint (juce::Graphics& g) override
    {
        g.setColour (juce::Colour (0x99191b1c));
        g.fillRoundedRectangle (getLocalBounds().toFloat(), cornerSize);
    }

    void mouseDown (const juce::MouseEvent&) override { sendChangeMessage(); }

private:
    const float cornerSize;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DisabledOverlay)
};
