#include "panels/equaliser/FilterControl.h"

#include <algorithm>
#include <optional>

namespace
{
constexpr float haloSize = 14.0f;
constexpr float dotSize = 8.0f;
const juce::Colour haloColour { 0x8fffffff };
const juce::Colour dotColour { 0xf2f8f9f5 };

/** The share of the Q range that a wheel movement of 1 covers. */
constexpr float wheelSensitivity = 0.25f;

float limitToAxis (float frequency)
{
    return std::clamp (frequency, ResponsePlot::minFrequency, ResponsePlot::maxFrequency);
}

float stepQ (float q, float wheelDelta)
{
    const juce::NormalisableRange<float> range { 0.1f, 10.0f, 0.0f, 0.5f };
    const auto position = range.convertTo0to1 (range.snapToLegalValue (q)) + wheelDelta * wheelSensitivity;
    return range.convertFrom0to1 (std::clamp (position, 0.0f, 1.0f));
}
} // namespace

FilterGraph::FilterControl::FilterControl (FilterGraph& owner, std::size_t bandIndex, BandLimits bandLimits)
    : graph (owner), index (bandIndex), limits (bandLimits), band { .frequency = bandLimits.defaultFrequency }
{}

void FilterGraph::FilterControl::setBand (const EqBand& newBand)
{
    band = newBand;
    updatePosition();
}

void FilterGraph::FilterControl::updatePosition()
{
    setBounds (juce::Rectangle (haloSize, haloSize).withCentre (pointOf (band)).getSmallestIntegerContainer());
    repaint();
}

juce::Point<float> FilterGraph::FilterControl::pointOf (const EqBand& setting) const
{
    // An LFO can take the high-pass below the axis.
    const auto plot = graph.getPlot();
    return { plot.xFromFrequency (limitToAxis (setting.frequency)), plot.yFromDecibels (setting.gainDb) };
}

juce::Point<float> FilterGraph::FilterControl::positionOnGraph (const juce::MouseEvent& event) const
{
    return event.position + getPosition().toFloat();
}

void FilterGraph::FilterControl::paint (juce::Graphics& g)
{
    const auto centre = pointOf (band) - getPosition().toFloat();

    if (graph.highlightedBand == index)
    {
        g.setColour (haloColour);
        g.fillEllipse (juce::Rectangle (haloSize, haloSize).withCentre (centre));
    }

    g.setColour (dotColour);
    g.fillEllipse (juce::Rectangle (dotSize, dotSize).withCentre (centre));
}

void FilterGraph::FilterControl::mouseEnter (const juce::MouseEvent&)
{
    graph.highlightBand (index);
}

void FilterGraph::FilterControl::mouseExit (const juce::MouseEvent&)
{
    graph.highlightBand (std::nullopt);
}

void FilterGraph::FilterControl::mouseDown (const juce::MouseEvent& event)
{
    bandAtPress = band;
    pressPosition = positionOnGraph (event);

    // Even a plain press begins an edit, so that an LFO cannot move the band away before the drag starts.
    const auto isReset = event.getNumberOfClicks() > 1;
    graph.listener.bandChanged (index, isReset ? EqBand { .frequency = limits.defaultFrequency } : band);
}

void FilterGraph::FilterControl::mouseDrag (const juce::MouseEvent& event)
{
    if (event.getNumberOfClicks() > 1)
        return;

    const auto plot = graph.getPlot();
    const auto offset = positionOnGraph (event) - pressPosition;
    const auto target = pointOf (bandAtPress) + offset;
    auto moved = band;

    // A value whose axis the mouse has not moved along stays exact, and so is not written at all.
    moved.frequency = offset.x == 0.0f ? bandAtPress.frequency : limitToAxis (plot.frequencyFromX (target.x));
    moved.gainDb = offset.y == 0.0f ? bandAtPress.gainDb : plot.decibelsFromY (target.y);
    moved.gainDb = std::clamp (moved.gainDb, -limits.maxGainDb, limits.maxGainDb);
    graph.listener.bandChanged (index, moved);
}

void FilterGraph::FilterControl::mouseUp (const juce::MouseEvent&)
{
    graph.listener.bandEditEnded();
}

void FilterGraph::FilterControl::mouseWheelMove (const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel)
{
    if (wheel.deltaY == 0.0f)
        return;

    graph.listener.bandChanged (index, { band.frequency, band.gainDb, stepQ (band.q, wheel.deltaY) });

    // A step in the middle of a drag belongs to that drag.
    if (! event.mods.isAnyMouseButtonDown())
        graph.listener.bandEditEnded();
}
