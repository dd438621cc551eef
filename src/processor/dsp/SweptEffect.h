#pragma once

#include <juce_dsp/juce_dsp.h>

#include <span>

/** What the chorus and the phaser have in common with JUCE's: a sine LFO that sweeps them, the depth of its sweep,
    and their feedback, the last two of which glide. Audio thread only.
*/
class SweptEffect
{
public:
    /** In Hz, below 100. */
    void setRate (float hertz) noexcept;

    /** How far the LFO sweeps, from 0 to 1. */
    void setDepth (float depth) noexcept;

    /** From -1 to 1. */
    void setFeedback (float feedback) noexcept;

protected:
    static constexpr float largestSweep = 0.5f; ///< How far the LFO swings either way at full depth.

    explicit SweptEffect (float initialDepth);

    /** @param lfoRate  how many values the LFO gives a second, when it is not the audio's rate. */
    void prepareSweep (double sampleRate, double lfoRate, int maximumValuesPerBlock);

    void resetSweep() noexcept;

    /** The LFO's next values, which swing by half the depth either way, for the caller to turn into what it needs. */
    std::span<float> renderSweep (size_t numValues) noexcept;

    juce::SmoothedValue<float> feedbackGain;

private:
    void update() noexcept;

    juce::dsp::Oscillator<float> lfo;
    juce::SmoothedValue<float> sweepDepth;
    juce::AudioBuffer<float> sweep;
    double sampleRate = 44100.0, lfoRate = 44100.0;
    float rate = 1.0f, depth, feedback = 0.0f;
};
