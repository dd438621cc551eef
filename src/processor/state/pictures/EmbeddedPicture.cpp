/*
 * Looks through the chunks of a RIFF WAVE stream for a PNG or JPEG and decodes the first that
 * yields a valid image. searchFile() checks the header and walks the top level, going one level
 * down into LIST chunks, and scanChunkForImage() tries each signature it meets in a chunk's bytes.
 * The attempt count, the broken-picture flag and the deadline are shared by the whole search, so a
 * PictureSearch serves for one file.
 */
#include "processor/state/pictures/EmbeddedPicture.h"

#include "core/Chunk.h"
#include "processor/state/pictures/PictureData.h"
#include "processor/state/pictures/PictureDecoding.h"

#include <string_view>
#include <vector>

using pictureData::Bytes;

namespace
{
// 32 MiB: a longer chunk is read up to this point and the rest of it is ignored.
constexpr juce::int64 maxScannedBytes = 32 << 20;
// 8 MiB, the most that is handed to the decoder from a signature on.
constexpr size_t maxPictureBytes = 8 << 20;
constexpr int maxAttemptsInChunk = 16, maxAttemptsInFile = 32;
constexpr double searchBudgetMs = 1500.0;

/** The data from the signature's first occurrence on. A text search does this many times faster than std::search. */
Bytes skipTo (Bytes signature, Bytes data)
{
    const auto asText = [] (Bytes bytes)
    { return std::string_view (reinterpret_cast<const char*> (bytes.data()), bytes.size()); };
    // Without a match, find() returns npos, which min() turns into the data's size, so the result
    // is empty.
    return data.subspan (std::min (asText (data).find (asText (signature)), data.size()));
}

class PictureSearch
{
public:
    explicit PictureSearch (juce::InputStream& source) : in (source, 4096) {}

    juce::Image searchFile()
    {
        constexpr juce::int64 slack = 12; // some writers understate the file's size
        const auto riff = Chunk::readHeader (in, 0);

        // Relies on readHeader() leaving the stream right behind the header, where the form type
        // stands.
        if (! riff || ! riff->is ("RIFF") || (juce::uint32) in.readInt() != juce::ByteOrder::littleEndianInt ("WAVE"))
            return {};

        const auto length = in.getTotalLength();
        // A size too small even for the form type, such as 0, says nothing about the end, so the
        // file's own length is used.
        const auto end = riff->size >= Chunk::idSize ? std::min (length, riff->getEnd() + slack) : length;
        return searchChunks (riff->start + Chunk::idSize, end, &PictureSearch::searchTopLevelChunk);
    }

private:
    std::optional<Chunk> readChunk (juce::int64 position, juce::int64 end)
    {
        const auto chunk = Chunk::readHeader (in, position);
        // A chunk that claims to reach past its container ends the walk, since no position after
        // it can be relied on.
        return chunk && chunk->getEnd() <= end ? chunk : std::nullopt;
    }

    juce::Image searchChunks (juce::int64 start, juce::int64 end, juce::Image (PictureSearch::*search) (const Chunk&))
    {
        // Steps by the padded end, because RIFF chunks start at even offsets.
        for (auto chunk = readChunk (start, end); chunk && ! hasGivenUp();
             chunk = readChunk (chunk->getPaddedEnd(), end))
            if (const auto image = (this->*search) (*chunk); image.isValid())
                return image;

        return {};
    }

    /** A file that holds one broken or oversized picture may hold many, each of which would take as long. */
    bool hasGivenUp() const { return foundBrokenPicture || juce::Time::getMillisecondCounterHiRes() > deadline; }

    juce::Image searchTopLevelChunk (const Chunk& chunk)
    {
        if (chunk.is ("data") || chunk.is ("fmt "))
            return {};

        // A LIST body opens with its type, which is skipped to reach the first inner chunk. A LIST
        // inside it is scanned as plain bytes.
        if (chunk.is ("LIST"))
            return searchChunks (chunk.start + Chunk::idSize, chunk.getEnd(), &PictureSearch::scanChunkForImage);

        return scanChunkForImage (chunk);
    }

    /** Libraries wrap their pictures in chunks of their own design, so one may start anywhere. */
    juce::Image scanChunkForImage (const Chunk& chunk)
    {
        std::vector<uint8_t> body ((size_t) std::min (chunk.size, maxScannedBytes));

        if (body.empty() || in.read (body.data(), (int) body.size()) != (int) body.size())
            return {};

        // A chunk gets 16 attempts, but never more than the file has left: after 20 earlier ones
        // the limit is 32, not 36.
        const auto attemptLimit = std::min (numAttempts + maxAttemptsInChunk, maxAttemptsInFile);

        // The PNG pass covers the chunk first, so a PNG wins over a JPEG that starts before it.
        // Both passes draw on the same limit.
        for (const auto signature : { Bytes (pictureData::pngSignature), Bytes (pictureData::jpegSignature) })
        {
            // Moving on by one byte after a failure keeps the same signature from being found
            // again.
            for (Bytes rest (body); numAttempts < attemptLimit && ! hasGivenUp();
                 ++numAttempts, rest = rest.subspan (1))
            {
                rest = skipTo (signature, rest);

                if (rest.empty())
                    break;

                const auto [image, isPicture] =
                    decodePicture (rest.first (std::min (rest.size(), maxPictureBytes)), deadline);

                if (image.isValid())
                    return image;

                // A real picture that would not decode ends the search of the whole file, through
                // hasGivenUp().
                foundBrokenPicture = isPicture;
            }
        }

        return {};
    }

    juce::BufferedInputStream in;
    int numAttempts = 0;
    bool foundBrokenPicture = false;
    // The time starts to run when the object is built.
    const double deadline = juce::Time::getMillisecondCounterHiRes() + searchBudgetMs;
};
} // namespace

juce::Image extractImageFromWav (juce::InputStream& wav)
{
    return PictureSearch (wav).searchFile();
}
