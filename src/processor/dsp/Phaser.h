#pragma once

#include "processor/dsp/SweptEffect.h"

/** A phaser with the arithmetic of JUCE's, for two channels, with the wet signal only: six first-order all-passes
    whose shared cutoff an LFO sweeps, with feedback around them. It works out each new cutoff once for all stages and
    both channels, and runs the channels side by side. Audio thread only.
*/
class Phaser : public SweptEffect
{
public:
    Phaser() : SweptEffect (0.5f) {}

    void prepare (const juce::dsp::ProcessSpec&);
    void reset() noexcept;

    void process (const juce::dsp::ProcessContextReplacing<float>&) noexcept;

private:
    static constexpr int numStages = 6;
    static constexpr int samplesPerUpdate = 4; ///< From one value of the LFO, and so of the cutoff, to the next.

    struct Channel
    {
        std::array<float, numStages> states {};
        float lastOutput = 0.0f;
    };

    /** For each update that falls in the next samples, the tangent of its cutoff's angle. */
    std::span<const float> renderTangents (size_t numSamples) noexcept;
    void setCutoff (float hertz) noexcept;
    void setTangent (float g) noexcept;

    std::array<Channel, 2> channels;

    double sampleRate = 44100.0;
    float normalisedCentre = 0.5f; ///< Of the cutoff's range, where the sweep is centred.
    float cutoff = 1000.0f;

    // The all-passes' output is direct * input + fromState * state, and their state moves to
    // fromInput * input + keptState * state. These follow from the integrator's gain G = g / (1 + g).
    float direct = 0.0f, fromState = 0.0f, fromInput = 0.0f, keptState = 0.0f;

    // The last stage's output is throughAll * input + the sum of stateWeights * states, over all stages.
    float throughAll = 0.0f;
    std::array<float, numStages> stateWeights {};
    int updateCounter = 0;
};
