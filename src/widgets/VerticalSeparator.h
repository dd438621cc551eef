#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A vertical line between groups of controls. */
class VerticalSeparator : public juce::Component
{
public:
    enum class Style
    {
        darkDouble,
        lightSingle
    };

    explicit VerticalSeparator (Style = Style::darkDouble);

    void paint (juce::Graphics&) override;

private:
    const Style style;
};
