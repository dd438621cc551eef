/*
 * Rebuilds a WAV or AIFF file as a minimal one without copying its samples. withoutMetadata()
 * picks the container by the outer id, findContents() walks the chunk headers until it has the
 * format and the place of the samples, and createHead() writes new headers whose sizes agree with
 * them. SplicedStream then presents that head and the stretch of the file as one stream, and owns
 * both.
 */
#include "core/BareAudioStream.h"

#include "core/Chunk.h"

namespace
{
/** Some bytes of our own, followed by a stretch of a file. */
class SplicedStream final : public juce::InputStream
{
public:
    SplicedStream (juce::MemoryBlock headToUse, std::unique_ptr<juce::InputStream> file, const Chunk& stretch)
        : head (std::move (headToUse)), tail (file.release(), stretch.start, stretch.size, true)
    {
        tail.setPosition (0);
    }

    juce::int64 getTotalLength() override { return head.getTotalLength() + tail.getTotalLength(); }
    juce::int64 getPosition() override { return head.getPosition() + tail.getPosition(); }
    bool isExhausted() override { return getPosition() >= getTotalLength(); }

    bool setPosition (juce::int64 position) override
    {
        position = juce::jlimit (juce::int64 { 0 }, getTotalLength(), position);
        // The head stops at its own end, so the rest goes to the tail: with a head of 44 bytes,
        // position 100 puts the head at 44 and the tail at 56. The tail leaves 0 only when the
        // head is used up, which makes the sum in getPosition() right.
        return head.setPosition (position) && tail.setPosition (position - head.getPosition());
    }

    int read (void* destination, int numBytes) override
    {
        // A read may straddle the join: 10 bytes from position 40 of a 44-byte head take 4 from
        // the head and 6 from the tail.
        const auto fromHead = head.read (destination, numBytes);
        return fromHead + tail.read (static_cast<char*> (destination) + fromHead, numBytes - fromHead);
    }

private:
    juce::MemoryInputStream head;
    juce::SubregionStream tail;
};

struct Container
{
    const char *id, *form, *formatId, *samplesId;
    bool isBigEndian;
};

constexpr Container wav { "RIFF", "WAVE", "fmt ", "data", false };
constexpr Container aiff { "FORM", "AIFF", "COMM", "SSND", true };

// Even an empty chunk moves the walk on by 8 bytes, so it would end anyway; this keeps a large
// file of tiny chunks from taking long.
constexpr int mostChunks = 4096;
constexpr juce::int64 smallestFormat = 16, largestFormat = 256;
constexpr juce::int64 mostSampleBytes = 1 << 30; // more than any response that can be loaded

struct Contents
{
    juce::MemoryBlock format;
    std::optional<Chunk> samples;

    bool isComplete() const { return format.getSize() >= smallestFormat && samples; }
};

Contents findContents (juce::InputStream& file, const Container& container)
{
    Contents found;
    std::optional<juce::int64> longSize; // an RF64 file keeps its samples' size in a chunk of its own
    // The first chunk follows the outer header and the form type, at byte 12.
    auto chunk = Chunk::readHeader (file, Chunk::headerSize + Chunk::idSize, container.isBigEndian);

    for (int i = 0; chunk && i < mostChunks && ! found.isComplete(); ++i)
    {
        if (chunk->is ("ds64"))
        {
            // The body of ds64 starts with the 64-bit size of the whole file; that of the samples
            // comes second.
            file.skipNextBytes (sizeof (juce::int64));
            longSize = file.readInt64();
        }
        else if (chunk->is (container.formatId) && found.format.isEmpty())
        {
            file.readIntoMemoryBlock (found.format, (ssize_t) std::min (chunk->size, largestFormat));
        }
        else if (chunk->is (container.samplesId))
        {
            // The stream stands at the chunk's body, so the remaining bytes are the most that it
            // can hold. A header that claims 1000 bytes with 600 left gives 600.
            const auto available = std::min (file.getNumBytesRemaining(), mostSampleBytes);
            chunk->size = juce::jlimit (juce::int64 { 0 }, available, longSize.value_or (chunk->size));
            found.samples = chunk;
        }

        chunk = Chunk::readHeader (file, chunk->getPaddedEnd(), container.isBigEndian);
    }

    return found;
}

/** Everything of the new file that comes before its samples. */
juce::MemoryBlock createHead (const Container& container, const Contents& contents)
{
    juce::MemoryOutputStream head;

    const auto writeHeader = [&] (const char* id, juce::int64 size)
    {
        head << id;
        container.isBigEndian ? head.writeIntBigEndian ((int) size) : head.writeInt ((int) size);
    };

    const auto formatSize = (juce::int64) contents.format.getSize();
    const auto padding = formatSize % 2;

    // The outer size leaves out its own 8-byte header. A 16-byte format and 1000 bytes of samples
    // give 4 + 16 + 16 + 0 + 1000 = 1036. With the samples limited to 2^30 bytes the sum fits an
    // int, so an RF64 file can become a plain RIFF one.
    writeHeader (container.id, Chunk::idSize + 2 * Chunk::headerSize + formatSize + padding + contents.samples->size);
    head << container.form;
    writeHeader (container.formatId, formatSize);
    head << contents.format;
    head.writeRepeatedByte (0, (size_t) padding);
    writeHeader (container.samplesId, contents.samples->size);
    return head.getMemoryBlock();
}

/** JUCE divides by a WAV file's rate before it has checked it. */
bool hasPositiveRate (const juce::MemoryBlock& wavFormat)
{
    constexpr int rateOffset = 4;
    // A rate of 2^31 or more turns negative in the cast, and is refused like 0.
    return (int) juce::ByteOrder::littleEndianInt (wavFormat.begin() + rateOffset) > 0;
}
} // namespace

std::unique_ptr<juce::InputStream> withoutMetadata (std::unique_ptr<juce::InputStream> file)
{
    const auto outer = file != nullptr ? Chunk::readHeader (*file, 0) : std::nullopt;

    if (! outer)
        return nullptr;

    const auto isWav = outer->is (wav.id) || outer->is ("RF64");

    if (! isWav && ! outer->is (aiff.id))
        return nullptr;

    const auto& container = isWav ? wav : aiff;
    const auto contents = findContents (*file, container);

    // isComplete() has to come first: it ensures the 16 bytes of format from which
    // hasPositiveRate() reads.
    if (! contents.isComplete() || (isWav && ! hasPositiveRate (contents.format)))
        return nullptr;

    return std::make_unique<SplicedStream> (createHead (container, contents), std::move (file), *contents.samples);
}
