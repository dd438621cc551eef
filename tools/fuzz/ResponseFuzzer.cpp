#include "Fuzzer.h"

#include "core/AudioFileReading.h"
#include "core/SafeWrite.h"

namespace
{
/** The reader goes by a file's extension, which here follows from its first letter. */
juce::String getFileName (std::span<const uint8_t> input)
{
    return input[0] == 'f' ? "response.flac" : input[0] == 'F' ? "response.aiff" : "response.wav";
}

juce::MemoryBlock encode (juce::AudioFormat&& format, int numChannels, int bitsPerSample)
{
    juce::AudioBuffer<float> samples (numChannels, 24);

    for (int channel = 0; channel < numChannels; ++channel)
        for (int i = 0; i < samples.getNumSamples(); ++i)
            samples.setSample (channel, i, std::sin ((float) (i + channel)));

    const auto file = writeScratchFile ("seed", {});
    juce::MemoryBlock data;
    require (safewrite::audio (file, samples, 48000.0, format, bitsPerSample).wasOk() && file.loadFileAsData (data));
    return data;
}
} // namespace

std::vector<juce::MemoryBlock> createSeeds()
{
    return { encode (juce::WavAudioFormat(), 1, 16), encode (juce::WavAudioFormat(), 4, 32),
             encode (juce::AiffAudioFormat(), 2, 24), encode (juce::FlacAudioFormat(), 2, 16) };
}

void fuzz (std::span<const uint8_t> input)
{
    if (input.empty())
        return;

    // A FLAC file of a few bytes can hold minutes of silence, which would only slow the search.
    const auto file = writeScratchFile (getFileName (input), input);
    const auto reader = openImpulseResponseFile (file);

    if (reader == nullptr || reader->lengthInSamples > 100'000)
        return;

    if (const auto content = readImpulseResponseFile (file))
    {
        const auto& samples = content->samples;

        for (int channel = 0; channel < samples.getNumChannels(); ++channel)
            require (std::isfinite (samples.getRMSLevel (channel, 0, samples.getNumSamples())));
    }
}
