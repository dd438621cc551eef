#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>

/** Four dots on a tab that show which of its page's switches are on. */
class EffectPreview : public juce::Component
{
public:
    EffectPreview();

    /** Repaints only if a dot changes. */
    void setCorners (bool topLeft, bool topRight, bool bottomLeft, bool bottomRight);

    void paint (juce::Graphics&) override;

private:
    std::array<bool, 4> corners {};
};
