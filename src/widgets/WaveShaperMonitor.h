#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Draws the waveshaper's transfer curve, for inputs from -1 to 1. */
class WaveShaperMonitor : public juce::Component
{
public:
    /** Takes the normalised "Waveshaper Shape" and "Waveshaper Ceiling". Repaints only if one has changed. */
    void updateCurve (float shape, float ceiling);

    /** An inactive monitor is veiled in grey. */
    void setActive (bool);

    void paint (juce::Graphics&) override;

private:
    float shape = 0.0f, ceiling = 0.0f;
    bool active = true;
};
