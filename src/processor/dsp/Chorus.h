#pragma once

#include "processor/dsp/SweptEffect.h"

#include <vector>

/** A chorus with the arithmetic of JUCE's, for two channels, with the wet signal only: a delay line whose length an
    LFO sweeps, with feedback around it. The channels share the LFO, the delay and the line's position, which are
    worked out once for both. Audio thread only.
*/
class Chorus : public SweptEffect
{
public:
    Chorus() : SweptEffect (0.25f) {}

    void prepare (const juce::dsp::ProcessSpec&);
    void reset() noexcept;

    void process (const juce::dsp::ProcessContextReplacing<float>&) noexcept;

private:
    struct Frame
    {
        float left = 0.0f, right = 0.0f;
    };

    /** In samples, one for each of the next samples. */
    std::span<const float> renderDelays (size_t numSamples) noexcept;

    std::vector<Frame> line; ///< Written backwards from `position`.
    int position = 0;
    Frame lastOutput;

    double sampleRate = 44100.0;
};
