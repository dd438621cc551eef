/*
 * Draws a bar for the progress and a lighter one over it, up to a marker that moves when the same
 * value below 1 is set again. There is no timer, so the marker stands still unless the caller
 * keeps calling setProgress().
 */
#include "widgets/LoadingProgress.h"

#include "widgets/Palette.h"

#include <algorithm>
#include <utility>

LoadingProgress::LoadingProgress()
{
    setInterceptsMouseClicks (false, false);
}

void LoadingProgress::setProgress (double newProgress)
{
    const auto previous = std::exchange (progress, juce::jlimit (0.0, 1.0, newProgress));
    const auto unchanged = progress == previous;

    if (unchanged && progress >= 1.0)
        return;

    if (unchanged)
        advanceMarker();
    else
        marker = std::min (marker, std::max (progress, markerStart));

    repaint();
}

void LoadingProgress::advanceMarker()
{
    marker += markerStep;

    // The test follows the step, so the marker overshoots by up to one step: with progress at
    // 0.035 it goes 0.01, 0.02, 0.03, 0.04 and then back.
    if (marker > progress)
        markerStep = -markerStart;

    if (marker < markerStart)
        markerStep = markerStart;
}

void LoadingProgress::paint (juce::Graphics& g)
{
    if (progress >= 1.0)
        return;

    constexpr float cornerSize = 4.0f;
    const auto bar = getLocalBounds().reduced (1).toFloat();

    g.setColour (juce::Colour (0xff727a81));
    g.fillRoundedRectangle (bar.withWidth (bar.proportionOfWidth (progress)), cornerSize);
    g.setColour (Palette::rule);
    g.drawRoundedRectangle (bar.expanded (0.5f), cornerSize, 1.0f);
    g.setColour (juce::Colour (0xff9aa0a5));
    g.fillRoundedRectangle (bar.withWidth (bar.proportionOfWidth (std::max (0.0, marker))), cornerSize);
}
