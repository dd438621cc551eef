#pragma once

#include "core/LinearSmoother.h"
#include "engine/Convolver.h"

#include <juce_audio_basics/juce_audio_basics.h>

namespace vortan
{
/** The left and right convolvers of one prepared response. Audio thread only, once built. */
class ConvolverPair
{
public:
    /** A response of one channel serves both sides. */
    ConvolverPair (size_t headBlockSize, size_t tailBlockSize, const juce::AudioBuffer<float>& response);

    /** Moves each sample of a stereo buffer towards its convolved value, as far as the blend says. */
    void process (juce::AudioBuffer<float>& buffer, int numSamples, LinearSmoother& blend) noexcept;

    void reset() noexcept;

private:
    ConvolverPair (size_t headBlockSize, size_t tailBlockSize, const juce::AudioBuffer<float>& response,
                   double blockPhase);

    void processChunk (float* left, float* right, size_t numSamples, LinearSmoother& blend) noexcept;

    BufferArena arena; ///< Of both convolvers' heads and middle stages, which go before it.
    Convolver convolverL, convolverR;
    ConvolverBackgroundThread tails { &convolverL, &convolverR }; ///< Stops before the convolvers go.
    Buffer<float> wetL, wetR;
};
} // namespace vortan
