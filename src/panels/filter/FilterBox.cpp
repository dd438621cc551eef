#include "panels/filter/FilterBox.h"

#include "engine/IRFilterState.h"
#include "panels/equaliser/ResponsePlot.h"
#include "widgets/Palette.h"

#include <cmath>
#include <functional>
#include <utility>

namespace
{
/** One scale for all types, so that a four-pole filter shows as steeper than its two-pole twin, as it is. */
constexpr float rangeDb = 20.0f;
constexpr float lineThickness = 1.25f;

const juce::Colour inactiveFillColour { 0x9a1f3c52 };
const juce::Colour zeroLineColour { 0x40ffffff };

void drawGrid (juce::Graphics& g, const ResponsePlot& plot)
{
    plot.drawGrid (g, plot.area);
    g.setColour (zeroLineColour);
    g.fillRect (plot.area.withY (std::floor (plot.yFromDecibels (0.0f))).withHeight (1.0f));
}
} // namespace

FilterBox::FilterBox()
{
    setBufferedToImage (true);
}

void FilterBox::addFilterTypes()
{
    for (const auto* name : IRFilterState::typeNames)
    {
        if (getNumItems() % 2 == 0)
            addSeparator();

        addItem (name, getNumItems() + 1);
    }
}

void FilterBox::setCutoff (float frequency)
{
    picture.filter.setCutoff (frequency);
}

void FilterBox::setResonance (float resonance)
{
    picture.filter.setResonance (resonance);
}

void FilterBox::setFilterType (int index)
{
    // Selecting on every call would undo a choice that the user has made but the parameter has not yet taken.
    if (std::exchange (lastType, index) == index)
        return;

    picture.filter.setFilterType (index);
    setSelectedItemIndex (index, juce::dontSendNotification);
}

void FilterBox::setActive (bool isActive)
{
    picture.active = isActive;
}

void FilterBox::repaintIfNeeded()
{
    if (std::exchange (shownPicture, picture) != picture)
        repaint();
}

void FilterBox::setShowGrid (bool shouldShow)
{
    showGrid = shouldShow;
    repaint();
}

void FilterBox::setCornerSize (float size)
{
    cornerSize = size;
    repaint();
}

void FilterBox::paint (juce::Graphics& g)
{
    const auto& filter = picture.filter;
    const ResponsePlot plot { getLocalBounds().toFloat(), rangeDb };

    juce::Path outline;
    outline.addRoundedRectangle (plot.area.reduced (0.5f), cornerSize);
    g.reduceClipRegion (outline);

    if (showGrid)
        drawGrid (g, plot);

    // The shape closes beyond the sides and below the bottom, so that only the curve's own line shows.
    const auto shape =
        plot.traceResponse (std::bind_front (&BiquadFilterState::getMagnitudeDb, filter),
                            plot.area.getHorizontalRange().expanded (lineThickness), -2.0f * plot.decibelsAtTop);

    g.setColour (picture.active ? Palette::curveFill : inactiveFillColour);
    g.fillPath (shape);
    g.setColour (Palette::curveLine);
    g.strokePath (shape, juce::PathStrokeType (lineThickness, juce::PathStrokeType::curved));

    if (showGrid)
        plot.drawFrequencyLabels (g);
}
