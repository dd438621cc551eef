#pragma once

#include <juce_dsp/juce_dsp.h>

/** JUCE's phaser, for two channels, with the wet signal only: six first-order all-passes whose shared cutoff an LFO
    sweeps, with feedback around them. It works out each new cutoff once for all stages and both channels, and runs
    the channels side by side. Audio thread only.
*/
class Phaser
{
public:
    Phaser();

    void prepare (const juce::dsp::ProcessSpec&);
    void reset() noexcept;

    /** In Hz, below 100. */
    void setRate (float hertz) noexcept;

    /** The share of the cutoff's range that the LFO sweeps, from 0 to 1. */
    void setDepth (float depth) noexcept;

    /** From -1 to 1. */
    void setFeedback (float feedback) noexcept;

    void process (const juce::dsp::ProcessContextReplacing<float>&) noexcept;

private:
    static constexpr int numStages = 6;
    static constexpr int samplesPerUpdate = 4; ///< The LFO's period in samples, and so how often the cutoff moves.

    struct Channel
    {
        std::array<float, numStages> states {};
        float lastOutput = 0.0f;
    };

    void update() noexcept;
    void renderCutoffs (size_t numSamples) noexcept;
    void setCutoff (float hertz) noexcept;

    juce::dsp::Oscillator<float> lfo;
    juce::SmoothedValue<float> lfoDepth, feedbackGain;
    juce::AudioBuffer<float> cutoffs; ///< One for each update in the block.
    std::array<Channel, 2> channels;

    double sampleRate = 44100.0;
    float rate = 1.0f, depth = 0.5f, feedback = 0.0f;
    float normalisedCentre = 0.5f; ///< Of the cutoff's range, where the sweep is centred.
    float cutoff = 1000.0f;

    // The all-passes' output is direct * input + fromState * state, and their state moves to
    // fromInput * input + keptState * state. These follow from the integrator's gain G = g / (1 + g).
    float direct = 0.0f, fromState = 0.0f, fromInput = 0.0f, keptState = 0.0f;
    int updateCounter = 0;
};
