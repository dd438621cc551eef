/*
 * Draws the equaliser's curves and owns one handle per band. Each handle stores its band's exact
 * setting, while the matching response for drawing is kept here at the same index; setBand()
 * replaces both together. Mouse actions go from the handles to the listener, and nothing moves
 * until it calls setBand(). The grid is a separate component that uses the same plotFor(), so both
 * must have equal bounds to line up.
 */
#include "panels/equaliser/FilterGraph.h"

#include "panels/equaliser/FilterControl.h"
#include "widgets/Palette.h"

namespace
{
/** The gain on the outermost grid lines. */
constexpr float gridDecibels = 20.0f;

/** Keeps a handle at the end of its range on the graph. */
const juce::BorderSize<float> plotMargin { 3.5f, 6.5f, 3.5f, 6.5f };

constexpr float curveMargin = 2.0f;
constexpr float lineThickness = 1.25f;

const auto totalLineColour = Palette::curveLine.brighter (0.15f);

const auto bandLineColour = Palette::accent.brighter (0.25f).withAlpha (0.45f);
const juce::Colour bandFillColour { 0x7079a3b6 };
} // namespace

FilterGraph::FilterGraph (Listener& listenerToUse, const std::array<BandLimits, eq::numBands>& limits)
    : listener (listenerToUse)
{
    for (std::size_t band = 0; band < eq::numBands; ++band)
    {
        controls[band] = std::make_unique<FilterControl> (*this, band, limits[band]);
        addAndMakeVisible (*controls[band]);
    }

    // The spectrum beneath repaints far more often than the curves change.
    setBufferedToImage (true);
}

// Defined here because the handles' class is incomplete in the header, and unique_ptr needs the
// full type to delete them.
FilterGraph::~FilterGraph() = default;

void FilterGraph::setBand (std::size_t band, const EqBand& setting, const FilterResponse& response)
{
    controls[band]->setBand (setting);
    responses[band] = response;
    repaint();
}

const EqBand& FilterGraph::getBand (std::size_t band) const
{
    return controls[band]->getBand();
}

juce::Component& FilterGraph::getHandle (std::size_t band)
{
    return *controls[band];
}

ResponsePlot FilterGraph::plotFor (juce::Rectangle<int> bounds)
{
    constexpr auto divisions = (float) ResponsePlot::gridDivisions;
    // Seven lines cut the height into eight parts, so the outermost lie at 6/8 of the way from the
    // middle to the edge. For 20 dB there the top must be 20 * 8 / 6, about 26.7 dB, which leaves
    // room for a handle at 24 dB.
    return { plotMargin.subtractedFrom (bounds.toFloat()), gridDecibels * (divisions + 1.0f) / (divisions - 1.0f) };
}

double FilterGraph::getTotalResponseDb (double frequency) const
{
    // The bands run in series, so their gains multiply: two bands of +6 dB give about +12 dB.
    auto magnitude = 1.0;

    for (const auto& response : responses)
        magnitude *= std::abs (response.getResponse (frequency));

    return juce::Decibels::gainToDecibels (magnitude);
}

void FilterGraph::highlightBand (std::optional<std::size_t> band)
{
    highlightedBand = band;
    // The handles draw their own halo by comparing their index with highlightedBand, and
    // repainting the graph repaints them too.
    repaint();
}

void FilterGraph::resized()
{
    // Handles are placed anew from their stored values, so resizing adds no rounding to a band.
    for (auto& control : controls)
        control->updatePosition();
}

void FilterGraph::paint (juce::Graphics& g)
{
    juce::Path outline;
    outline.addRoundedRectangle (getLocalBounds().toFloat().reduced (curveMargin, 0.0f), cornerSize);
    g.reduceClipRegion (outline);

    if (highlightedBand.has_value())
        drawResponse (g, std::bind_front (&FilterResponse::getMagnitudeDb, responses[*highlightedBand]), bandLineColour,
                      bandFillColour);

    drawResponse (g, std::bind_front (&FilterGraph::getTotalResponseDb, this), totalLineColour, Palette::curveFill);
    getPlot().drawFrequencyLabels (g);
}

void FilterGraph::drawResponse (juce::Graphics& g, const std::function<double (double)>& decibelsAt, juce::Colour line,
                                juce::Colour fill) const
{
    // The shape starts and ends on the 0 dB line, beyond the sides, so that its outline includes that line.
    const auto shape =
        getPlot().traceResponse (decibelsAt, { -lineThickness, (float) getWidth() + lineThickness }, 0.0f);

    g.setColour (fill);
    g.fillPath (shape);
    g.setColour (line);
    g.strokePath (shape, juce::PathStrokeType (lineThickness, juce::PathStrokeType::curved));
}

FilterGraphLines::FilterGraphLines()
{
    setInterceptsMouseClicks (false, false);
    setBufferedToImage (true);
}

void FilterGraphLines::paint (juce::Graphics& g)
{
    FilterGraph::plotFor (getLocalBounds()).drawGrid (g, getLocalBounds().toFloat().reduced (2.0f));
}
