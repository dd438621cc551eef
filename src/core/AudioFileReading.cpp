#include "core/AudioFileReading.h"

#include "core/Sanitising.h"

namespace
{
constexpr double lowestSampleRate = 1000.0;
constexpr double highestSampleRate = 1536000.0;
constexpr juce::int64 mostFrames = 1 << 25;

bool hasUsableFormat (const juce::AudioFormatReader& reader)
{
    return (reader.numChannels == 1 || reader.numChannels == 2 || reader.numChannels == 4)
           && reader.sampleRate >= lowestSampleRate && reader.sampleRate <= highestSampleRate
           && reader.bitsPerSample >= 8 && reader.bitsPerSample <= 32;
}
} // namespace

std::unique_ptr<juce::AudioFormatReader> openImpulseResponseFile (const juce::File& file)
{
    // The size also keeps out pipes and devices, which report none and could block for ever.
    const auto fileSize = file.existsAsFile() ? file.getSize() : 0;

    if (fileSize <= 0)
        return nullptr;

    juce::AudioFormatManager formatManager;
    formatManager.registerBasicFormats();
    std::unique_ptr<juce::AudioFormatReader> reader (formatManager.createReaderFor (file));

    if (reader == nullptr || ! hasUsableFormat (*reader))
        return nullptr;

    if (! file.hasFileExtension ("flac"))
    {
        const auto bytesPerFrame = reader->numChannels * reader->bitsPerSample / 8;
        reader->lengthInSamples = std::min (reader->lengthInSamples, fileSize / bytesPerFrame);
    }

    return reader->lengthInSamples > 0 && reader->lengthInSamples <= mostFrames ? std::move (reader) : nullptr;
}

std::optional<AudioFileContent> readImpulseResponseFile (const juce::File& file)
try
{
    const auto reader = openImpulseResponseFile (file);

    if (reader == nullptr)
        return std::nullopt;

    AudioFileContent content { { (int) reader->numChannels, (int) reader->lengthInSamples }, reader->sampleRate };
    auto& samples = content.samples;
    samples.clear();

    if (! reader->read (samples.getArrayOfWritePointers(), samples.getNumChannels(), 0, samples.getNumSamples()))
        return std::nullopt;

    vortan::sanitise (samples);
    return content;
}
catch (const std::bad_alloc&)
{
    return std::nullopt;
}
