#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

namespace vortan
{
/** Reads a buffer of at least one sample at a speed, with Lagrange interpolation. Past its end it reads zeros. */
inline juce::AudioBuffer<float> resampled (const juce::AudioBuffer<float>& source, double speed, int length)
{
    juce::AudioBuffer<float> result (source.getNumChannels(), length);

    for (int channel = 0; channel < source.getNumChannels(); ++channel)
        juce::LagrangeInterpolator().process (speed, source.getReadPointer (channel), result.getWritePointer (channel),
                                              length, source.getNumSamples(), 0);

    return result;
}
} // namespace vortan
