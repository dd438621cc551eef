#pragma once

#include <juce_graphics/juce_graphics.h>

#include <functional>

/** The axes that the equaliser graph and the filter-type box share, and the grid and labels drawn on them.

    Frequency runs logarithmically from the left edge of the area to the right one; 0 dB lies halfway down.
*/
struct ResponsePlot
{
    static constexpr float minFrequency = 20.0f;
    static constexpr float maxFrequency = 20000.0f;

    /** The horizontal grid lines, which divide the area's height evenly. */
    static constexpr int gridDivisions = 7;

    juce::Rectangle<float> area;
    float decibelsAtTop = 0.0f;

    float xFromFrequency (float frequency) const;
    float yFromDecibels (float decibels) const;
    float frequencyFromX (float x) const;
    float decibelsFromY (float y) const;

    /** The closed shape between a response and a level, over a span of x.
        @param decibelsAt  the response at a frequency in Hz
    */
    juce::Path traceResponse (const std::function<double (double)>& decibelsAt, juce::Range<float> span,
                              float baseDecibels) const;

    /** Draws the grid lines so that they span the given bounds. They leave gaps for the labels. */
    void drawGrid (juce::Graphics&, juce::Rectangle<float> bounds) const;

    /** Names a few frequencies just under the 0 dB line. */
    void drawFrequencyLabels (juce::Graphics&) const;
};
