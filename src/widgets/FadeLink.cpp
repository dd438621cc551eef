/*
 * Strokes a line with one corner and a dot at its left end, in a component that lets clicks
 * through.
 */
#include "widgets/FadeLink.h"

#include "widgets/Palette.h"

FadeLink::FadeLink()
{
    setInterceptsMouseClicks (false, false);
}

void FadeLink::paint (juce::Graphics& g)
{
    constexpr float lineThickness = 1.25f;
    constexpr float dotSize = 4.0f;

    // Three pixels above the bottom, so that the lower half of the dot, two pixels, still fits.
    const auto corner = getLocalBounds().getBottomRight().translated (-2, -3).toFloat();
    const auto start = corner.withX (dotSize);

    juce::Path line;
    line.startNewSubPath (start);
    line.lineTo (corner);
    line.lineTo (corner.withY (2.0f));

    g.setColour (Palette::rule);
    g.strokePath (line, juce::PathStrokeType (lineThickness));
    g.fillEllipse (juce::Rectangle (dotSize, dotSize).withCentre (start));
}
