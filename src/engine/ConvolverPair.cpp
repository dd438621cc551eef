#include "engine/ConvolverPair.h"

namespace vortan
{
namespace
{
std::span<const float> getChannel (const juce::AudioBuffer<float>& buffer, int channel) noexcept
{
    return { buffer.getReadPointer (channel), (size_t) buffer.getNumSamples() };
}

/** Pairs that are made one after another, as in a session that opens many instances at once, hand their tails over
    in calls as far apart as can be: each pair starts its tails by the golden ratio further into their blocks.
*/
double chooseBlockPhase() noexcept
{
    static std::atomic<unsigned> pairsMade { 0 };
    const auto phase = pairsMade++ * 0.6180339887498949;
    return phase - std::floor (phase);
}
} // namespace

ConvolverPair::ConvolverPair (size_t headBlockSize, size_t tailBlockSize, const juce::AudioBuffer<float>& response)
    : ConvolverPair (headBlockSize, tailBlockSize, response, chooseBlockPhase())
{}

/** The right channel hands over half a tail block after the left, so that a call pays for one at most. */
ConvolverPair::ConvolverPair (size_t headBlockSize, size_t tailBlockSize, const juce::AudioBuffer<float>& response,
                              double blockPhase)
    : convolverL (headBlockSize, tailBlockSize, getChannel (response, 0), blockPhase, &arena),
      convolverR (headBlockSize, tailBlockSize, getChannel (response, response.getNumChannels() - 1),
                  blockPhase < 0.5 ? blockPhase + 0.5 : blockPhase - 0.5, &arena),
      wetL (headBlockSize),
      wetR (headBlockSize)
{}

void ConvolverPair::process (juce::AudioBuffer<float>& buffer, int numSamples, LinearSmoother& blend) noexcept
{
    auto* left = buffer.getWritePointer (0);
    auto* right = buffer.getWritePointer (1);

    for (size_t done = 0; done < (size_t) numSamples; done += wetL.size())
        processChunk (left + done, right + done, std::min ((size_t) numSamples - done, wetL.size()), blend);
}

void ConvolverPair::reset() noexcept
{
    convolverL.reset();
    convolverR.reset();
}

void ConvolverPair::processChunk (float* left, float* right, size_t numSamples, LinearSmoother& blend) noexcept
{
    convolverL.process (left, wetL.data(), numSamples);
    convolverR.process (right, wetR.data(), numSamples);

    if (! blend.isRamping() && blend.getTarget() == 1.0f)
    {
        std::copy_n (wetL.data(), numSamples, left);
        std::copy_n (wetR.data(), numSamples, right);
        return;
    }

    for (size_t i = 0; i < numSamples; ++i)
    {
        const auto amount = blend.getNextValue();
        left[i] += amount * (wetL[i] - left[i]);
        right[i] += amount * (wetR[i] - right[i]);
    }
}
} // namespace vortan
