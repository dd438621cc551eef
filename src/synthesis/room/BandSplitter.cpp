#include "synthesis/room/BandSplitter.h"

namespace
{
/** The last is a little above the middle of its two bands. The sound of stored rooms depends on it. */
constexpr std::array crossoversHz { 88.4f, 176.8f, 353.6f, 707.1f, 1414.2f, 2828.4f, 5696.9f };

void filterInPlace (juce::dsp::IIR::Filter<float>& filter, std::span<float> samples) noexcept
{
    auto* channel = samples.data();
    juce::dsp::AudioBlock<float> block (&channel, 1, samples.size());
    filter.process (juce::dsp::ProcessContextReplacing<float> (block));
}
} // namespace

BandSplitter::BandSplitter (double sampleRate)
{
    static_assert (crossoversHz.size() == numCrossovers);
    using Coefficients = juce::dsp::IIR::Coefficients<float>;

    for (size_t i = 0; i < numCrossovers; ++i)
    {
        highPasses[i] = { Coefficients::makeHighPass (sampleRate, crossoversHz[i]) };
        lowPasses[i] = { Coefficients::makeLowPass (sampleRate, crossoversHz[i]) };
    }
}

void BandSplitter::processBand (std::span<float> samples, size_t band) noexcept
{
    if (band > 0)
        filterInPlace (highPasses[band - 1], samples);

    if (band < numCrossovers)
        filterInPlace (lowPasses[band], samples);
}
