#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <array>

namespace vortan
{
/** Reads a buffer of at least one sample at a speed, with Lagrange interpolation. Sample n of the result is the source
    at n x speed, so the result neither starts late nor loses the source's last samples. Past its end the source reads
    as zeros.
*/
inline juce::AudioBuffer<float> resampled (const juce::AudioBuffer<float>& source, double speed, int length)
{
    // A fresh interpolator puts out each position this many samples late, so it is handed them before it starts.
    constexpr auto latency = (int) juce::LagrangeInterpolator::getBaseLatency();
    constexpr float silence = 0.0f;

    juce::AudioBuffer<float> result (source.getNumChannels(), length);
    const auto available = source.getNumSamples();

    for (int channel = 0; channel < source.getNumChannels(); ++channel)
    {
        juce::LagrangeInterpolator interpolator;
        std::array<float, (size_t) latency> discarded;

        const auto* samples = source.getReadPointer (channel);
        const auto used = interpolator.process (1.0, samples, discarded.data(), latency, available, 0);

        // The interpolator reads a first sample whatever it is told is left.
        const auto* rest = used < available ? samples + used : &silence;
        interpolator.process (speed, rest, result.getWritePointer (channel), length, std::max (available - used, 1), 0);
    }

    return result;
}
} // namespace vortan
