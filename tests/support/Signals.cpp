/*
 * Makes test signals, measures them, and writes and reads them as audio files. The generators
 * share one loop that asks a function for the samples, channel after channel. Most measurements
 * take the span of one channel; for whole buffers, residualDecibels and isFinite lay the channels
 * end to end first. A failed write is reported as a test failure, while a WAV file that cannot be
 * opened gives an empty buffer.
 */
#include "support/Signals.h"

#include "core/SafeWrite.h"
#include "support/Test.h"

#include <complex>

namespace test
{
namespace
{
constexpr auto twoPi = juce::MathConstants<double>::twoPi;
constexpr auto infinity = std::numeric_limits<double>::infinity();

Audio generate (int numChannels, int numSamples, const std::function<double (int index)>& getSample)
{
    Audio audio (numChannels, numSamples);

    // Channels are filled one after another, so a random source carries on from one channel to the
    // next and gives them different samples.
    for (int channel = 0; channel < numChannels; ++channel)
        for (int i = 0; i < numSamples; ++i)
            audio.setSample (channel, i, (float) getSample (i));

    return audio;
}

template <typename Sample>
std::vector<Sample> channelsInARow (const Audio& audio)
{
    std::vector<Sample> samples;

    for (int channel = 0; channel < audio.getNumChannels(); ++channel)
        std::ranges::copy (channelOf (audio, channel), std::back_inserter (samples));

    return samples;
}
} // namespace

Audio silence (int numChannels, int numSamples)
{
    return generate (numChannels, numSamples, [] (int) { return 0.0; });
}

Audio impulse (int numChannels, int numSamples)
{
    return generate (numChannels, numSamples, [] (int i) { return i == 0 ? 1.0 : 0.0; });
}

Audio sine (int numChannels, int numSamples, double hertz, double sampleRate, float amplitude)
{
    return generate (numChannels, numSamples,
                     [=] (int i) { return amplitude * std::sin (twoPi * hertz * i / sampleRate); });
}

Audio noise (int numChannels, int numSamples, int seed, float amplitude)
{
    juce::Random random (seed);
    return generate (numChannels, numSamples, [&] (int) { return amplitude * (2.0 * random.nextDouble() - 1.0); });
}

Audio decayingNoise (int numChannels, int numSamples, int seed, float amplitude)
{
    juce::Random random (seed);
    // The factor is 1 at the start, about 0.032 (-30 dB) halfway, and would reach 0.001 one sample
    // past the end.
    return generate (
        numChannels, numSamples,
        [&] (int i)
        { return amplitude * (2.0 * random.nextDouble() - 1.0) * std::pow (0.001, (double) i / numSamples); });
}

std::span<const float> channelOf (const Audio& audio, int channel)
{
    return { audio.getReadPointer (channel), (size_t) audio.getNumSamples() };
}

std::vector<double> convolve (std::span<const float> input, std::span<const float> response)
{
    std::vector<double> output (input.size());

    // The tail past the input's end is dropped: with 100 input samples, i = 90 uses at most 10
    // samples of the response.
    for (size_t i = 0; i < input.size(); ++i)
        if (const double x = input[i]; x != 0.0)
            for (size_t k = 0, count = std::min (response.size(), input.size() - i); k < count; ++k)
                output[i + k] += x * response[k];

    return output;
}

double residualDecibels (std::span<const float> actual, std::span<const double> expected)
{
    if (actual.size() != expected.size())
        return infinity;

    double peak = 0.0, residual = 0.0;

    for (size_t i = 0; i < actual.size(); ++i)
    {
        peak = std::max (peak, std::abs (expected[i]));
        // Once infinite, the residual stays so, because std::max keeps it; a single NaN in
        // `actual` thus decides the result.
        residual = std::isfinite (actual[i]) ? std::max (residual, std::abs (actual[i] - expected[i])) : infinity;
    }

    // A peak of 0.5 and a residual of 0.0005 give -60 dB. A residual of zero is answered first,
    // since two silent signals would otherwise divide 0 by 0.
    return residual == 0.0 ? -infinity : 20.0 * std::log10 (residual / peak);
}

double residualDecibels (const Audio& actual, const Audio& expected)
{
    // One peak serves all channels, so an error in a quiet channel is judged against the loudest.
    return residualDecibels (channelsInARow<float> (actual), channelsInARow<double> (expected));
}

double gainAt (std::span<const float> response, double hertz, double sampleRate)
{
    std::complex<double> sum;

    // This is the Fourier transform at a single frequency: at 0 Hz it is the plain sum of the
    // samples.
    for (size_t i = 0; i < response.size(); ++i)
        sum += (double) response[i] * std::polar (1.0, -twoPi * hertz * (double) i / sampleRate);

    return std::abs (sum);
}

float largestStep (std::span<const float> samples)
{
    float largest = 0.0f;

    for (size_t i = 1; i < samples.size(); ++i)
        largest = std::max (largest, std::abs (samples[i] - samples[i - 1]));

    return largest;
}

bool isIdentical (const Audio& a, const Audio& b)
{
    if (a.getNumChannels() != b.getNumChannels())
        return false;

    for (int channel = 0; channel < a.getNumChannels(); ++channel)
        if (! std::ranges::equal (channelOf (a, channel), channelOf (b, channel)))
            return false;

    return true;
}

bool isFinite (const Audio& audio)
{
    return std::ranges::all_of (channelsInARow<float> (audio), [] (float sample) { return std::isfinite (sample); });
}

juce::File writeAudio (const juce::String& relativePath, const Audio& audio, double sampleRate, int bitsPerSample)
{
    juce::AudioFormatManager formats;
    formats.registerBasicFormats();

    const auto target = file (relativePath);
    // The extension must name one of the formats registered above, since the pointer is used
    // directly.
    auto& format = *formats.findFormatForFileExtension (target.getFileExtension());
    EXPECT_EQ (safewrite::audio (target, audio, sampleRate, format, bitsPerSample).getErrorMessage(), "");
    return target;
}

Audio readWav (const juce::File& wav)
{
    // The reader owns the stream once it opens, and `true` has the stream deleted if it does not.
    const std::unique_ptr<juce::AudioFormatReader> reader (
        juce::WavAudioFormat().createReaderFor (new juce::FileInputStream (wav), true));

    if (reader == nullptr)
        return {};

    Audio audio ((int) reader->numChannels, (int) reader->lengthInSamples);
    reader->read (&audio, 0, audio.getNumSamples(), 0, true, true);
    return audio;
}
} // namespace test
