/*
 * Keeps a fade as a position between 0 and length, from which getGainAt() derives the gain in
 * either direction.
 */
#include "core/GainRamp.h"

void GainRamp::setRampTime (double sampleRate, double milliseconds) noexcept
{
    // At least one sample, as getGainAt() divides by it. 10 ms at 44100 Hz give 441.
    length = std::max (1, juce::roundToInt (milliseconds * 0.001 * sampleRate));
    end();
}

void GainRamp::restartFrom (float gain) noexcept
{
    // Inverts getGainAt(): a falling ramp of 441 samples that starts at 0.3 has progress 0.7, so
    // position 309.
    const auto progress = direction == Direction::rising ? gain : 1.0f - gain;
    position = juce::jlimit (0, length, juce::roundToInt (progress * (float) length));
}

float GainRamp::getGainAt (int samplePosition) const noexcept
{
    const auto progress = (float) samplePosition / (float) length;
    return direction == Direction::rising ? progress : 1.0f - progress;
}

void GainRamp::apply (juce::AudioBuffer<float>& buffer, int numSamples) noexcept
{
    // From position 400 of 441, a block of 128 fades 41 samples; a falling ramp silences the other
    // 87, a rising one leaves them alone.
    const auto numFading = std::min (numSamples, length - position);

    for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
    {
        auto* samples = buffer.getWritePointer (channel);

        for (int i = 0; i < numFading; ++i)
            samples[i] *= getGainAt (position + i);

        if (direction == Direction::falling)
            std::fill (samples + numFading, samples + numSamples, 0.0f);
    }

    // Advanced only after the loop, so that every channel gets the same gains.
    position += numFading;
}
