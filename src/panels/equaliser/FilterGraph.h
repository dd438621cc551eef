#pragma once

#include "core/EqValues.h"
#include "panels/equaliser/FilterResponse.h"
#include "panels/equaliser/ResponsePlot.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The setting of one equaliser band, in plain values. */
struct EqBand
{
    float frequency = 1000.0f; ///< Hz
    float gainDb = 0.0f;       ///< Stays 0 for the high-pass and the low-pass.
    float q = 0.71f;

    bool operator== (const EqBand&) const = default;
};

/** The summed response of the five equaliser bands, with a handle for each.

    Dragging a handle moves its band, the wheel changes its Q and a double-click resets it. The graph only reports
    what the user asks for: a band moves when the listener answers with setBand(). Message thread only.
*/
class FilterGraph final : public juce::Component
{
public:
    struct Listener
    {
        virtual ~Listener() = default;

        /** The user holds the band at this setting. Values that were not touched are exactly those last set. */
        virtual void bandChanged (std::size_t band, const EqBand&) = 0;

        /** The drag, wheel step or reset that the latest changes belong to is over. */
        virtual void bandEditEnded() = 0;
    };

    /** What a band's handle may do. */
    struct BandLimits
    {
        float defaultFrequency = 0.0f; ///< Where a double-click puts it, in Hz.
        float maxGainDb = 0.0f;        ///< It moves this far above and below 0 dB.
    };

    FilterGraph (Listener&, const std::array<BandLimits, eq::numBands>&);
    ~FilterGraph() override;

    /** Moves the band's handle and redraws its response. */
    void setBand (std::size_t band, const EqBand&, const FilterResponse&);
    const EqBand& getBand (std::size_t band) const;

    juce::Component& getHandle (std::size_t band);

    /** The axes of a graph with these bounds. */
    static ResponsePlot plotFor (juce::Rectangle<int> bounds);

    /** Of the inside of the rounded box that the graph lies on. */
    static constexpr float cornerSize = 8.0f;

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    class FilterControl;

    ResponsePlot getPlot() const { return plotFor (getLocalBounds()); }
    double getTotalResponseDb (double frequency) const;
    void highlightBand (std::optional<std::size_t>);
    void drawResponse (juce::Graphics&, const std::function<double (double)>& decibelsAt, juce::Colour line,
                       juce::Colour fill) const;

    Listener& listener;
    std::array<FilterResponse, eq::numBands> responses;
    std::array<std::unique_ptr<FilterControl>, eq::numBands> controls;
    std::optional<std::size_t> highlightedBand;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FilterGraph)
};

/** The grid behind a FilterGraph of the same size: a layer of its own, so that the spectrum can lie between them. */
class FilterGraphLines final : public juce::Component
{
public:
    FilterGraphLines();

    void paint (juce::Graphics&) override;
};
