/*
 * Takes a PNG apart and writes a new one from its header, palette, transparency and pixels.
 * readChunks gathers the parts, Header judges the format and size, and writePixels unpacks the
 * rows and packs them again, while writeChunk frames each piece with a fresh checksum. The header
 * has to be accepted before the pixels are touched, because the row lengths and passes are worked
 * out from it. The result is a complete file or an empty block.
 */
#include "processor/state/pictures/PngRebuild.h"

#include <string_view>
#include <vector>

using pictureData::Bytes;

namespace
{
constexpr size_t typeSize = 4, headerSize = 13;
constexpr uint8_t indexedColour = 3, lastFilter = 4;

/** The chunks that decide what the pixels are. */
struct Chunks
{
    // These are views into the caller's data and must not outlive it. The pixels are copied, since
    // their stream may be split over several chunks that have to be joined.
    Bytes header, palette, transparency;
    juce::MemoryBlock pixels;
};

Chunks readChunks (Bytes data)
{
    constexpr size_t frameSize = 12; // length, type and checksum
    Chunks chunks;
    juce::MemoryOutputStream pixels;

    while (data.size() >= frameSize)
    {
        const size_t length = juce::ByteOrder::bigEndianInt (data.data());
        const std::string_view type (reinterpret_cast<const char*> (&data[4]), typeSize);

        // The loop's condition keeps this subtraction from wrapping. With 20 bytes left, a body
        // may have at most 8. A chunk that claims more ends the reading, and whether the pixels
        // gathered so far suffice is found out in writePixels.
        if (type == "IEND" || length > data.size() - frameSize)
            break;

        const auto body = data.subspan (4 + typeSize, length);

        // A repeated header, palette or transparency chunk replaces the earlier one, while pixel
        // chunks add up in their order. Other chunks are dropped.
        if (type == "IHDR")
            chunks.header = body;
        else if (type == "PLTE")
            chunks.palette = body;
        else if (type == "tRNS")
            chunks.transparency = body;
        else if (type == "IDAT")
            pixels.write (body.data(), body.size());

        data = data.subspan (frameSize + length);
    }

    chunks.pixels = pixels.getMemoryBlock();
    return chunks;
}

struct Header
{
    // Reads up to body[12], so the body must hold headerSize bytes; rebuildPng checks that first.
    explicit Header (Bytes body)
        : width (juce::ByteOrder::bigEndianInt (&body[0])),
          height (juce::ByteOrder::bigEndianInt (&body[4])),
          depth (body[8]),
          colourType (body[9]),
          compression (body[10]),
          filtering (body[11]),
          interlacing (body[12])
    {}

    /** 0 when the format has no such colour type at this depth. */
    size_t getBitsPerPixel() const
    {
        struct Format
        {
            uint8_t colourType, channels, minDepth, maxDepth;
        };

        constexpr Format formats[] {
            { 0, 1, 1, 16 }, { 2, 3, 8, 16 }, { indexedColour, 1, 1, 8 }, { 4, 2, 8, 16 }, { 6, 4, 8, 16 }
        };

        // The power-of-two test rejects depths inside a range that PNG does not have, such as 3.
        // Colour type 6 at depth 8 gives 4 * 8 = 32 bits; colour type 2 at depth 4 matches no row
        // and gives 0.
        for (const auto& f : formats)
            if (f.colourType == colourType && depth >= f.minDepth && depth <= f.maxDepth && juce::isPowerOfTwo (depth))
                return size_t { f.channels } * depth;

        return 0;
    }

    bool isSound() const
    {
        // Widened before multiplying, because 65536 * 65536 would come to 0 in 32 bits. A picture
        // of 1920 * 1080 at 32 bits per pixel takes 8294400 bytes.
        const auto pixelBytes = uint64_t { width } * height * getBitsPerPixel() / 8;
        return pictureData::isSaneSize (width, height) && getBitsPerPixel() > 0
               && pixelBytes <= pictureData::maxPixelBytes && compression == 0 && filtering == 0 && interlacing <= 1;
    }

    uint32_t width, height;
    uint8_t depth, colourType, compression, filtering, interlacing;
};

/** A grid of pixels that is stored row by row. */
struct Pass
{
    uint32_t left, top, stepX, stepY;
};

// Interlaced pixels are stored as seven passes, one after the other, so the order here must be
// that of the stream. In each block of 8 by 8 they cover 1, 1, 2, 4, 8, 16 and 32 pixels, which
// makes 64.
std::vector<Pass> getPasses (const Header& header)
{
    if (header.interlacing == 0)
        return { { 0, 0, 1, 1 } };

    return { { 0, 0, 8, 8 }, { 4, 0, 8, 8 }, { 0, 4, 4, 8 }, { 2, 0, 4, 4 },
             { 0, 2, 2, 4 }, { 1, 0, 2, 2 }, { 0, 1, 1, 2 } };
}

// The CRC-32 that ends a chunk. It covers the type and the body but not the length.
uint32_t getChecksum (Bytes type, Bytes body)
{
    static constexpr auto table = []
    {
        std::array<uint32_t, 256> remainders {};

        for (uint32_t byte = 0; auto& remainder : remainders)
        {
            // Each entry starts as its own index and is then reduced bit by bit, so that the loop
            // below can take a whole byte at a time.
            remainder = byte++;

            for (int bit = 0; bit < 8; ++bit)
                remainder = (remainder >> 1) ^ ((remainder & 1) != 0 ? 0xedb88320 : 0);
        }

        return remainders;
    }();

    auto crc = ~uint32_t { 0 };

    for (const auto part : { type, body })
        for (const auto byte : part)
            crc = table[(crc ^ byte) & 0xff] ^ (crc >> 8);

    return ~crc;
}

void writeChunk (juce::OutputStream& png, const char* type, Bytes body)
{
    png.writeIntBigEndian ((int) body.size());
    png.write (type, typeSize);

    // The end chunk has no body, and the pointer of an empty span may be null.
    if (! body.empty())
        png.write (body.data(), body.size());

    png.writeIntBigEndian ((int) getChecksum ({ reinterpret_cast<const uint8_t*> (type), typeSize }, body));
}

/** Unpacks every row and stores it uncompressed, as pixel chunks. False when a row is missing or damaged. */
bool writePixels (juce::OutputStream& png, const Header& header, const juce::MemoryBlock& compressed,
                  pictureData::Deadline deadline)
{
    constexpr uint32_t rowsBetweenChecks = 64;

    juce::MemoryInputStream source (compressed, false);
    juce::GZIPDecompressorInputStream rows (source);
    juce::MemoryOutputStream stored;
    // Level 0 stores the rows without compressing them but still wraps them in a valid zlib
    // stream, which the format demands.
    juce::GZIPCompressorOutputStream packer (stored, 0);

    // Moves what the packer has put out so far into a chunk of its own. The packer may hold rows
    // back, and then there is nothing to write yet.
    const auto writeStored = [&]
    {
        if (stored.getDataSize() > 0)
            writeChunk (png, "IDAT", { static_cast<const uint8_t*> (stored.getData()), stored.getDataSize() });

        stored.reset();
    };

    for (const auto& pass : getPasses (header))
    {
        // Rounds up, and adds before it subtracts so that a picture narrower than the pass's left
        // edge does not wrap. Width 3 in the pass with left 4 and step 8 gives 6 / 8 = 0, and a
        // pass without pixels has no rows in the stream.
        const auto numPixels = (header.width + pass.stepX - 1 - pass.left) / pass.stepX;
        // Rows end on a whole byte: 10 pixels of 1 bit take 17 / 8 = 2 bytes, and the filter's
        // number makes 3.
        std::vector<uint8_t> row (1 + (numPixels * header.getBitsPerPixel() + 7) / 8); // led by its filter's number

        for (auto y = pass.top; numPixels > 0 && y < header.height; y += pass.stepY)
        {
            // A short read means that the stream ended early or could not be unpacked. The filter
            // is only checked here; the row is passed on still filtered.
            if (rows.read (row.data(), (int) row.size()) != (int) row.size() || row[0] > lastFilter)
                return false;

            if (y % rowsBetweenChecks == 0 && juce::Time::getMillisecondCounterHiRes() > deadline)
                return false;

            packer.write (row.data(), row.size());
            writeStored();
        }
    }

    // Flushing ends the zlib stream and releases what the packer held back, so one more chunk may
    // follow.
    packer.flush();
    writeStored();
    return true;
}

bool isSoundPalette (Bytes palette)
{
    // Three bytes for each colour and at most 256 colours, so 768 bytes are allowed and 767 are
    // not.
    return ! palette.empty() && palette.size() <= 3 * 256 && palette.size() % 3 == 0;
}
} // namespace

juce::MemoryBlock rebuildPng (Bytes data, pictureData::Deadline deadline)
{
    using pictureData::pngSignature;

    if (! pictureData::startsWith (data, pngSignature))
        return {};

    const auto chunks = readChunks (data.subspan (pngSignature.size()));

    // A file without a header chunk leaves this view empty, and it is turned away here too.
    if (chunks.header.size() != headerSize)
        return {};

    const Header header (chunks.header);
    const auto isIndexed = header.colourType == indexedColour;

    if (! header.isSound() || (isIndexed && ! isSoundPalette (chunks.palette)))
        return {};

    juce::MemoryOutputStream png;
    png.write (pngSignature.data(), pngSignature.size());
    writeChunk (png, "IHDR", chunks.header);

    // The palette has to come before the transparency and the pixels. Pictures of other colour
    // types lose theirs, as it is only a suggestion there.
    if (isIndexed)
        writeChunk (png, "PLTE", chunks.palette);

    // A transparency chunk that does not suit the picture is only ignored.
    if (! chunks.transparency.empty())
        writeChunk (png, "tRNS", chunks.transparency);

    if (! writePixels (png, header, chunks.pixels, deadline))
        return {};

    writeChunk (png, "IEND", {});
    return png.getMemoryBlock();
}
