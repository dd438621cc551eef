#include "core/AudioFileReading.h"

#include "core/BareAudioStream.h"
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
           && reader.bitsPerSample >= 8 && reader.bitsPerSample <= 32 && reader.lengthInSamples > 0
           && reader.lengthInSamples <= mostFrames;
}

std::unique_ptr<juce::AudioFormatReader> createReader (const juce::File& file)
{
    juce::AudioFormatManager formatManager;
    formatManager.registerBasicFormats();
    auto* format = formatManager.findFormatForFileExtension (file.getFileExtension());

    // The size also keeps out pipes and devices, which report none and could block for ever.
    if (format == nullptr || ! file.existsAsFile() || file.getSize() <= 0)
        return nullptr;

    auto stream = format->isCompressed() ? file.createInputStream() : withoutMetadata (file.createInputStream());
    std::unique_ptr<juce::AudioFormatReader> reader (
        stream != nullptr ? format->createReaderFor (stream.release(), true) : nullptr);

    // Uncompressed samples that do not fill whole bytes would be read as silence.
    return reader != nullptr && (format->isCompressed() || reader->bitsPerSample % 8 == 0) ? std::move (reader)
                                                                                           : nullptr;
}
} // namespace

std::unique_ptr<juce::AudioFormatReader> openImpulseResponseFile (const juce::File& file)
{
    auto reader = createReader (file);
    return reader != nullptr && hasUsableFormat (*reader) ? std::move (reader) : nullptr;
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
