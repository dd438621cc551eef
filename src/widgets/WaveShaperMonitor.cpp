/*
 * Plots the shaping functions from core/ShapingCurve.h with the stored shape and ceiling, so that
 * a repaint recalculates the whole curve.
 */
#include "widgets/WaveShaperMonitor.h"

#include "core/ShapingCurve.h"
#include "widgets/Palette.h"

#include <utility>

void WaveShaperMonitor::updateCurve (float newShape, float newCeiling)
{
    if (newShape == shape && newCeiling == ceiling)
        return;

    shape = newShape;
    ceiling = newCeiling;
    repaint();
}

void WaveShaperMonitor::setActive (bool shouldBeActive)
{
    if (std::exchange (active, shouldBeActive) != shouldBeActive)
        repaint();
}

void WaveShaperMonitor::paint (juce::Graphics& g)
{
    constexpr int numSegments = 400;
    const auto centre = getLocalBounds().toFloat().getCentre();
    const auto drive = vortan::waveshaperDrive (shape);
    const auto normaliser = vortan::waveshaperNormaliser (drive);

    // Maps input to x and output to y, with y turned upside down. In a component 200 wide, inputs
    // of -1, 0 and 1 land at 0, 100 and 200, and an output of 1 touches the top.
    const auto pointFor = [&] (float input)
    {
        return juce::Point ((1.0f + input) * centre.x,
                            (1.0f - vortan::waveshaperCurve (input, drive, normaliser, ceiling)) * centre.y);
    };

    juce::Path curve;
    curve.startNewSubPath (pointFor (-1.0f));

    for (int i = 1; i <= numSegments; ++i)
        curve.lineTo (pointFor (2.0f * (float) i / numSegments - 1.0f));

    g.setColour (Palette::caption);
    g.strokePath (curve, juce::PathStrokeType (2.1f));

    // The veil is painted last so that it also dims the curve.
    if (! active)
        g.fillAll (Palette::grid.withAlpha (0.45f));
}
