#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <span>
#include <vector>

/** Test signals, and arithmetic that owes nothing to the code under test. */
namespace test
{
using Audio = juce::AudioBuffer<float>;

Audio silence (int numChannels, int numSamples);

/** A 1 at the first sample of every channel. */
Audio impulse (int numChannels, int numSamples);

Audio sine (int numChannels, int numSamples, double hertz, double sampleRate, float amplitude = 0.5f);

/** White noise, different in each channel, with peaks of up to `amplitude`. */
Audio noise (int numChannels, int numSamples, int seed, float amplitude = 0.5f);

/** Noise that falls by 60 dB over its length, as a room's response does. */
Audio decayingNoise (int numChannels, int numSamples, int seed, float amplitude = 0.5f);

std::span<const float> channelOf (const Audio&, int channel);

/** Direct convolution in double precision, as long as the input. Zeros in the input cost nothing. */
std::vector<double> convolve (std::span<const float> input, std::span<const float> response);

/** The peak of the difference over the peak of what is expected, in dB; infinite when the lengths differ. */
double residualDecibels (std::span<const float> actual, std::span<const double> expected);
double residualDecibels (const Audio& actual, const Audio& expected);

/** The gain that an impulse response has at one frequency. */
double gainAt (std::span<const float> response, double hertz, double sampleRate);

/** The largest difference between neighbouring samples: a click shows as one beyond the signal's own slope. */
float largestStep (std::span<const float>);

bool isFinite (const Audio&);

/** The same shape, and the same samples to the last bit. */
bool isIdentical (const Audio&, const Audio&);

/** Writes the format that the extension names into the test's folder. 32 bits are floating point. */
juce::File writeAudio (const juce::String& relativePath, const Audio&, double sampleRate, int bitsPerSample = 32);

/** A whole WAV file, which may have no samples. No channels if it cannot be read. */
Audio readWav (const juce::File&);
} // namespace test
