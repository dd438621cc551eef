#include "processor/state/pictures/EmbeddedPicture.h"

#include "processor/state/pictures/PictureData.h"
#include "processor/state/pictures/PictureDecoding.h"

#include <optional>
#include <string_view>
#include <vector>

using pictureData::Bytes;

namespace
{
constexpr juce::int64 idSize = 4, chunkHeaderSize = 8;
constexpr juce::int64 maxScannedBytes = 32 << 20;
constexpr size_t maxPictureBytes = 8 << 20;
constexpr int maxAttemptsInChunk = 16, maxAttemptsInFile = 32;

struct Chunk
{
    juce::uint32 id;
    juce::int64 start, size; // of the body

    bool is (const char* name) const { return id == juce::ByteOrder::littleEndianInt (name); }
    juce::int64 getEnd() const { return start + size; }
    juce::int64 getPaddedEnd() const { return getEnd() + size % 2; }
};

/** The data from the signature's first occurrence on. A text search does this many times faster than std::search. */
Bytes skipTo (Bytes signature, Bytes data)
{
    const auto asText = [] (Bytes bytes)
    { return std::string_view (reinterpret_cast<const char*> (bytes.data()), bytes.size()); };
    return data.subspan (std::min (asText (data).find (asText (signature)), data.size()));
}

class PictureSearch
{
public:
    explicit PictureSearch (juce::InputStream& source) : in (source, 4096) {}

    juce::Image searchFile()
    {
        constexpr juce::int64 slack = 12; // some writers understate the file's size
        const auto riff = readChunk (0, std::numeric_limits<juce::int64>::max());

        if (! riff || ! riff->is ("RIFF") || (juce::uint32) in.readInt() != juce::ByteOrder::littleEndianInt ("WAVE"))
            return {};

        const auto length = in.getTotalLength();
        const auto end = riff->size >= idSize ? std::min (length, riff->getEnd() + slack) : length;
        return searchChunks (riff->start + idSize, end, &PictureSearch::searchTopLevelChunk);
    }

private:
    std::optional<Chunk> readChunk (juce::int64 position, juce::int64 end)
    {
        char header[chunkHeaderSize];

        if (! in.setPosition (position) || in.read (header, chunkHeaderSize) != chunkHeaderSize)
            return {};

        const Chunk chunk { juce::ByteOrder::littleEndianInt (header), position + chunkHeaderSize,
                            juce::ByteOrder::littleEndianInt (header + idSize) };

        return chunk.getEnd() <= end ? std::optional (chunk) : std::nullopt;
    }

    juce::Image searchChunks (juce::int64 start, juce::int64 end, juce::Image (PictureSearch::*search) (const Chunk&))
    {
        for (auto chunk = readChunk (start, end); chunk; chunk = readChunk (chunk->getPaddedEnd(), end))
            if (const auto image = (this->*search) (*chunk); image.isValid())
                return image;

        return {};
    }

    juce::Image searchTopLevelChunk (const Chunk& chunk)
    {
        if (chunk.is ("data") || chunk.is ("fmt "))
            return {};

        if (chunk.is ("LIST"))
            return searchChunks (chunk.start + idSize, chunk.getEnd(), &PictureSearch::scanChunkForImage);

        return scanChunkForImage (chunk);
    }

    /** Libraries wrap their pictures in chunks of their own design, so one may start anywhere. */
    juce::Image scanChunkForImage (const Chunk& chunk)
    {
        std::vector<uint8_t> body ((size_t) std::min (chunk.size, maxScannedBytes));

        if (body.empty() || in.read (body.data(), (int) body.size()) != (int) body.size())
            return {};

        const auto attemptLimit = std::min (numAttempts + maxAttemptsInChunk, maxAttemptsInFile);

        for (const auto signature : { Bytes (pictureData::pngSignature), Bytes (pictureData::jpegSignature) })
        {
            for (Bytes rest (body); numAttempts < attemptLimit; ++numAttempts, rest = rest.subspan (1))
            {
                rest = skipTo (signature, rest);

                if (rest.empty())
                    break;

                if (const auto image = decodePicture (rest.first (std::min (rest.size(), maxPictureBytes)));
                    image.isValid())
                    return image;
            }
        }

        return {};
    }

    juce::BufferedInputStream in;
    int numAttempts = 0;
};
} // namespace

juce::Image extractImageFromWav (juce::InputStream& wav)
{
    return PictureSearch (wav).searchFile();
}
