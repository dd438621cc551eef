/*
 * Draws the thin lines and dots that join controls, at points that each subclass works out from
 * its own bounds and hands to the shared helpers.
 */
#include "panels/routing/Connectors.h"

#include "widgets/Palette.h"

#include <span>

namespace
{
constexpr float lineThickness = 1.25f;
constexpr float dotSize = 4.0f;
} // namespace

Connector::Connector()
{
    setInterceptsMouseClicks (false, false);
}

void Connector::drawLine (juce::Graphics& g, std::initializer_list<juce::Point<float>> points)
{
    juce::Path line;
    // The list must hold at least one point: the first starts the path and the rest extend it.
    line.startNewSubPath (*points.begin());

    for (const auto point : std::span (points).subspan (1))
        line.lineTo (point);

    g.setColour (Palette::rule);
    g.strokePath (line, juce::PathStrokeType (lineThickness));
}

void Connector::drawDot (juce::Graphics& g, juce::Point<float> centre)
{
    g.setColour (Palette::rule);
    g.fillEllipse (juce::Rectangle (dotSize, dotSize).withCentre (centre));
}

void FadeLink::paint (juce::Graphics& g)
{
    // Moved inside the bounds, whose bottom right lies just past the last pixel, so that the
    // stroke and the dot of radius 2 are not clipped.
    const auto corner = getLocalBounds().getBottomRight().translated (-2, -3).toFloat();
    drawLine (g, { corner.withX (4.0f), corner, corner.withY (2.0f) });
    drawDot (g, corner.withX (4.0f));
}

void StraightLink::paint (juce::Graphics& g)
{
    const juce::Point start { 4.0f, 4.0f };
    drawLine (g, { start, start.withX ((float) getWidth() - 2.0f) });
    drawDot (g, start);
}

void StraightLine::paint (juce::Graphics& g)
{
    const juce::Point start { 3.0f, 3.0f };
    drawLine (g, { start, start.withY ((float) getHeight() - 3.0f) });
}
