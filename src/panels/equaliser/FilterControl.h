#pragma once

#include "panels/equaliser/FilterGraph.h"

/** The handle of one band. It keeps the band's exact values, so that they are never rounded to its pixels. */
class FilterGraph::FilterControl final : public juce::Component
{
public:
    FilterControl (FilterGraph&, std::size_t bandIndex, BandLimits);

    const EqBand& getBand() const { return band; }
    void setBand (const EqBand&);

    /** Puts the handle where its band lies on the graph as it is now laid out. */
    void updatePosition();

    void paint (juce::Graphics&) override;
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;

private:
    juce::Point<float> pointOf (const EqBand&) const;
    juce::Point<float> positionOnGraph (const juce::MouseEvent&) const;

    FilterGraph& graph;
    const std::size_t index;
    const BandLimits limits;
    EqBand band, bandAtPress;
    juce::Point<float> pressPosition;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FilterControl)
};
