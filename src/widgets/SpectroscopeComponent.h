#pragma once

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <atomic>
#include <memory>

class SpectrumAnalyser;

/** The running spectrum of a slot's output, from 20 Hz to 20 kHz. Message thread only, except where noted. */
class SpectroscopeComponent : public juce::Component, private juce::Timer
{
public:
    SpectroscopeComponent();
    ~SpectroscopeComponent() override;

    /** The curve is filled in this colour, and outlined in a lighter one. */
    void setFillColour (juce::Colour);

    /** Draws 20 Hz and 20 kHz this far inside the sides, to line up with a graph that lies over the display. */
    void setAxisInset (float);

    /** The display analyses and draws only between these two. */
    void start();
    void stop();

    /** Any thread. */
    void setSampleRate (double newRate) noexcept { sampleRate = newRate; }

    /** Whether the display has been started. Any thread. */
    bool isWanted() const noexcept { return wanted.load (std::memory_order_relaxed); }

    /** Audio thread. Takes the mean of two channels; ignores a mono buffer, and any buffer while it is not wanted. */
    void pushBuffer (const juce::AudioBuffer<float>&, int numSamples) noexcept;

    void paint (juce::Graphics&) override;

private:
    void timerCallback() override;
    juce::Path createCurve() const;

    const std::unique_ptr<SpectrumAnalyser> analyser;
    std::atomic<double> sampleRate { 44100.0 };
    std::atomic<bool> wanted { false };
    juce::Colour fillColour;
    float axisInset = 0.0f;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SpectroscopeComponent)
};
