#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

namespace vortan
{
/** Far above any real signal (+100 dB), yet low enough that two convolutions in series cannot overflow. */
inline constexpr float largestSaneSample = 1.0e5f;

/** Makes a sample that is not finite 0, and limits every other to plus or minus `limit`.
    @returns true if every sample was finite
*/
inline bool sanitise (juce::AudioBuffer<float>& buffer, float limit = largestSaneSample) noexcept
{
    auto allFinite = true;

    for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
    {
        auto* samples = buffer.getWritePointer (channel);

        // Audio is nearly always in range, and a loop that only looks is one that the compiler vectorises.
        int numOutside = 0;

        for (int i = 0; i < buffer.getNumSamples(); ++i)
            numOutside += std::abs (samples[i]) <= limit ? 0 : 1;

        for (int i = 0; numOutside > 0 && i < buffer.getNumSamples(); ++i)
        {
            const auto isFinite = std::isfinite (samples[i]);
            samples[i] = isFinite ? std::clamp (samples[i], -limit, limit) : 0.0f;
            allFinite &= isFinite;
        }
    }

    return allFinite;
}
} // namespace vortan
