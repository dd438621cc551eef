#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Ties a fade's knob to the knob of its curve: a thin line from a dot at the bottom left, along the bottom and up
    the right side. Ignores the mouse.
*/
class FadeLink final : public juce::Component
{
public:
    FadeLink();

    void paint (juce::Graphics&) override;
};
