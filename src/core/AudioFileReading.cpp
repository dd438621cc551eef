/*
 * Opens an impulse-response file, checks its header and reads all its samples into memory. The
 * public functions share open(), which tests the cheap conditions first and gives either a reader
 * or the problem that stopped it. Only readImpulseResponse() goes on to the samples, and it
 * compares the file's size and time before and after, to tell a file that is still being written
 * from one that is unfit.
 */
#include "core/AudioFileReading.h"

#include "core/BareAudioStream.h"
#include "core/Platform.h"
#include "core/Sanitising.h"

namespace
{
using Problem = ResponseFileProblem;

constexpr double lowestSampleRate = 1000.0;
constexpr double highestSampleRate = 1536000.0;
constexpr juce::int64 mostFrames = 1 << 25;

/** A file that was written so recently may still be being written. */
constexpr juce::int64 settlingMs = 2000;

// The limit on the length must hold before read() narrows it to an int. A rate that is not a
// number fails both comparisons and is refused too.
bool hasUsableFormat (const juce::AudioFormatReader& reader)
{
    return (reader.numChannels == 1 || reader.numChannels == 2 || reader.numChannels == 4)
           && reader.sampleRate >= lowestSampleRate && reader.sampleRate <= highestSampleRate
           && reader.bitsPerSample >= 8 && reader.bitsPerSample <= 32 && reader.lengthInSamples > 0
           && reader.lengthInSamples <= mostFrames;
}

struct Opened
{
    std::unique_ptr<juce::AudioFormatReader> reader;
    Problem problem = Problem::none;
};

Opened open (const juce::File& file)
{
    if (! file.existsAsFile())
        return { nullptr, Problem::missing };

    juce::AudioFormatManager formatManager;
    formatManager.registerBasicFormats();
    auto* format = formatManager.findFormatForFileExtension (file.getFileExtension());

    if (format == nullptr)
        return { nullptr, Problem::notAResponse };

    // Pipes and devices could block for ever.
    if (! platform::isOrdinaryFile (file))
        return { nullptr, Problem::unreadable };

    auto input = file.createInputStream();

    if (input == nullptr)
        return { nullptr, Problem::unreadable };

    // Uncompressed files go through withoutMetadata(), which knows only WAV and AIFF chunks; a
    // FLAC stream has neither and is passed on as it is.
    auto stream = format->isCompressed() ? std::move (input) : withoutMetadata (std::move (input));
    // The reader takes over the stream, and createReaderFor() deletes it when it fails, hence the
    // release().
    std::unique_ptr<juce::AudioFormatReader> reader (
        stream != nullptr ? format->createReaderFor (stream.release(), true) : nullptr);

    // Uncompressed samples that do not fill whole bytes would be read as silence.
    if (reader == nullptr || ! (format->isCompressed() || reader->bitsPerSample % 8 == 0)
        || ! hasUsableFormat (*reader))
        return { nullptr, Problem::notAResponse };

    return { std::move (reader), Problem::none };
}

/** What changes while a file is being written. */
struct Stamp
{
    explicit Stamp (const juce::File& file) : size (file.getSize()), modified (file.getLastModificationTime()) {}

    bool operator== (const Stamp&) const = default;

    // A file saved 500 ms ago that no reader accepts is thus reported as unreadable, and as
    // notAResponse once two seconds have passed. A time in the future gives a negative age, which
    // counts as recent.
    bool isRecent() const { return (juce::Time::getCurrentTime() - modified).inMilliseconds() < settlingMs; }

    juce::int64 size;
    juce::Time modified;
};

ResponseFileRead read (const juce::File& file)
{
    auto [reader, problem] = open (file);

    if (reader == nullptr)
        return { std::nullopt, problem };

    // The largest buffer, 4 channels of 2^25 floats, takes 512 MiB. A failed allocation throws,
    // and readImpulseResponse() reports it as outOfMemory.
    AudioFileContent content { { (int) reader->numChannels, (int) reader->lengthInSamples }, reader->sampleRate };
    auto& samples = content.samples;
    // A new buffer is uninitialised, so whatever the reader left unfilled would be noise.
    samples.clear();

    if (! reader->read (samples.getArrayOfWritePointers(), samples.getNumChannels(), 0, samples.getNumSamples()))
        return { std::nullopt, Problem::unreadable };

    // A floating-point file can hold NaN or infinity, but AudioFileContent promises finite
    // samples.
    vortan::sanitise (samples);
    return { std::move (content), Problem::none };
}
} // namespace

std::unique_ptr<juce::AudioFormatReader> openImpulseResponseFile (const juce::File& file)
{
    return open (file).reader;
}

ResponseFileRead readImpulseResponse (const juce::File& file)
try
{
    const Stamp before (file);
    auto result = read (file);

    // What has changed may be only partly written; what no reader accepts may not have been written yet.
    if (const Stamp after (file); after != before || (result.problem == Problem::notAResponse && after.isRecent()))
        return { std::nullopt, result.problem == Problem::missing ? Problem::missing : Problem::unreadable };

    return result;
}
catch (const std::bad_alloc&)
{
    return { std::nullopt, Problem::outOfMemory };
}

std::optional<AudioFileContent> readImpulseResponseFile (const juce::File& file)
{
    return readImpulseResponse (file).content;
}

ResponseFileProblem checkImpulseResponseFile (const juce::File& file)
{
    return open (file).problem;
}
