#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A thin progress bar that disappears when it is complete. */
class LoadingProgress : public juce::Component
{
public:
    LoadingProgress();

    /** From 0 to 1. Repeating a value below 1 moves a marker to and fro, as a sign of life. */
    void setProgress (double);

    void paint (juce::Graphics&) override;

private:
    static constexpr double markerStart = 0.01;

    void advanceMarker();

    double progress = 0.0, marker = markerStart, markerStep = markerStart;
};
