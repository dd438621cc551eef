/*
 * Serves an indexed PNG as an ARGB image that inflates its rows on demand. Setup only walks the
 * chunks for the size, the palette and the still compressed rows. Access to the pixels then goes
 * through decodeRows(), which keeps the decoded rows in one ordinary software image and hands that
 * image's data on. A mutex guards this image and the flags that say which of its rows are filled,
 * since several threads may draw at once.
 */
#include "widgets/LazyPicture.h"

#include <mutex>

namespace
{
using Bytes = std::span<const char>;

/** The contents of all the chunks of one type, joined. */
juce::MemoryBlock readChunks (Bytes pngFile, std::string_view type)
{
    constexpr size_t signatureSize = 8, fieldSize = 4; // a chunk is its size, type, content and checksum
    juce::MemoryBlock content;

    for (auto rest = pngFile.subspan (signatureSize); ! rest.empty();)
    {
        const auto size = juce::ByteOrder::bigEndianInt (rest.data());

        if (std::string_view (&rest[fieldSize], fieldSize) == type)
            content.append (&rest[2 * fieldSize], size);

        // The size field counts the content alone, so the step adds the size, type and checksum
        // fields: an IHDR chunk with 13 bytes of content takes 3 * 4 + 13 = 25.
        rest = rest.subspan (3 * fieldSize + size);
    }

    return content;
}

juce::Point<int> readSize (Bytes pngFile)
{
    juce::MemoryInputStream header (readChunks (pngFile, "IHDR"));
    // Braces fix the order of evaluation from left to right, so the width is read first. As
    // arguments in round brackets, the two reads could swap.
    return { header.readIntBigEndian(), header.readIntBigEndian() };
}

std::array<juce::PixelARGB, 256> readPalette (Bytes pngFile)
{
    juce::MemoryInputStream colours (readChunks (pngFile, "PLTE")), alphas (readChunks (pngFile, "tRNS"));
    std::array<juce::PixelARGB, 256> palette;

    for (auto& entry : palette)
    {
        juce::uint8 rgb[3] {};
        colours.read (rgb, sizeof (rgb));
        // tRNS may hold fewer entries than the palette, and the colours it leaves out are opaque.
        entry.setARGB (alphas.isExhausted() ? 0xff : (juce::uint8) alphas.readByte(), rgb[0], rgb[1], rgb[2]);
        entry.premultiply();
    }

    return palette;
}

class LazyPixels final : public juce::ImagePixelData
{
public:
    LazyPixels (Bytes pngFile, juce::Point<int> size)
        : ImagePixelData (juce::Image::ARGB, size.x, size.y),
          compressedRows (readChunks (pngFile, "IDAT")),
          palette (readPalette (pngFile)),
          isDecoded ((size_t) height)
    {}

    std::unique_ptr<juce::LowLevelGraphicsContext> createLowLevelContext() override
    {
        return decodeRows (0, height).createLowLevelContext();
    }

    Ptr clone() override { return decodeRows (0, height).clone(); }

    std::unique_ptr<juce::ImageType> createType() const override { return std::make_unique<juce::SoftwareImageType>(); }

    void initialiseBitmapData (juce::Image::BitmapData& data, int x, int y,
                               juce::Image::BitmapData::ReadWriteMode mode) override
    {
        decodeRows (y, y + data.height).initialiseBitmapData (data, x, y, mode);
    }

private:
    juce::ImagePixelData& decodeRows (int begin, int end)
    {
        const std::scoped_lock lock (mutex);

        if (! pixels.isValid())
            pixels = juce::Image (pixelFormat, width, height, false, juce::SoftwareImageType());

        if (! std::all_of (isDecoded.begin() + begin, isDecoded.begin() + end, std::identity()))
            inflateRows (begin, end);

        return *pixels.getPixelData();
    }

    void inflateRows (int begin, int end)
    {
        const auto rowSize = 1 + width; // each row begins with its filter's number
        std::vector<juce::uint8> row ((size_t) rowSize);

        juce::MemoryInputStream source (compressedRows, false);
        juce::GZIPDecompressorInputStream rows (source);
        // A deflate stream can't be entered in the middle, so the rows above are inflated and
        // dropped. For begin 200 and width 100 that is 200 * 101 = 20200 bytes.
        rows.skipNextBytes ((juce::int64) begin * rowSize);

        const juce::Image::BitmapData target (pixels, juce::Image::BitmapData::writeOnly);

        for (auto y = begin; y < end; ++y)
        {
            rows.read (row.data(), rowSize);

            // A row that is already there must still be read to move the stream on, but isn't
            // written again: another thread may be drawing from it, as the lock is released before
            // the pixels are used.
            if (! isDecoded[(size_t) y])
                std::transform (row.begin() + 1, row.end(),
                                reinterpret_cast<juce::PixelARGB*> (target.getLinePointer (y)),
                                [this] (auto index) { return palette[index]; });

            isDecoded[(size_t) y] = true;
        }
    }

    const juce::MemoryBlock compressedRows;
    const std::array<juce::PixelARGB, 256> palette;

    std::mutex mutex; // guards what follows
    juce::Image pixels;
    std::vector<bool> isDecoded;
};
} // namespace

juce::Image createLazyPicture (std::span<const char> pngFile)
{
    return juce::Image (new LazyPixels (pngFile, readSize (pngFile)));
}
