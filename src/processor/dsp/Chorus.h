#pragma once

#include <juce_dsp/juce_dsp.h>

#include <vector>

/** JUCE's chorus, for two channels, with the wet signal only: a delay line whose length an LFO sweeps, with feedback
    around it. The channels share the LFO, the delay and the line's position, which are worked out once for both.
    Audio thread only.
*/
class Chorus
{
public:
    Chorus();

    void prepare (const juce::dsp::ProcessSpec&);
    void reset() noexcept;

    /** In Hz, below 100. */
    void setRate (float hertz) noexcept;

    /** How far the LFO moves the delay, from 0 to 1. */
    void setDepth (float depth) noexcept;

    /** From -1 to 1. */
    void setFeedback (float feedback) noexcept;

    void process (const juce::dsp::ProcessContextReplacing<float>&) noexcept;

private:
    struct Frame
    {
        float left = 0.0f, right = 0.0f;
    };

    void update() noexcept;
    void renderDelays (size_t numSamples) noexcept;

    juce::dsp::Oscillator<float> lfo;
    juce::SmoothedValue<float> lfoDepth, feedbackGain;
    juce::AudioBuffer<float> delays; ///< In samples, one for each sample of the block.

    std::vector<Frame> line; ///< Written backwards from `position`.
    int position = 0;
    Frame lastOutput;

    double sampleRate = 44100.0;
    float rate = 1.0f, depth = 0.25f, feedback = 0.0f;
};
