/*
 * Walks the marker segments of a JPEG and accepts it only if each is of a known kind and
 * consistent with those before it. findSoundJpeg() steps from marker to marker and passes each
 * segment to one SegmentChecker, which remembers the frame's components, the tables defined so far
 * and the number of scans. Segments must arrive in file order, since a scan is checked against
 * what has been defined by then. The result is a view into the caller's data, not a copy.
 */
#include "processor/state/pictures/JpegCheck.h"

#include <juce_core/juce_core.h>

#include <bitset>
#include <numeric>
#include <vector>

using pictureData::Bytes;

namespace
{
enum Marker : uint8_t
{
    baselineFrame = 0xc0,
    extendedFrame = 0xc1,
    progressiveFrame = 0xc2,
    huffmanTables = 0xc4,
    firstRestart = 0xd0,
    lastRestart = 0xd7,
    endOfImage = 0xd9,
    startOfScan = 0xda,
    quantisationTables = 0xdb,
    restartInterval = 0xdd,
    firstApplication = 0xe0,
    lastApplication = 0xef,
    comment = 0xfe,
    prefix = 0xff
};

constexpr size_t numTables = 4, numCoefficients = 64, maxCodeLength = 16;
// The largest sampling factor per axis, the most blocks in one interleaved unit, and the largest
// bit shift a progressive scan may use.
constexpr size_t maxSampling = 4, maxBlocksInUnit = 10, maxPointTransform = 13;
constexpr int maxScans = 64; // each one is a pass over the whole picture; encoders write about ten

// Splits a byte that packs two values: 0x21 gives high 2 and low 1.
struct Nibbles
{
    explicit Nibbles (uint8_t byte) : high (byte / 16u), low (byte % 16u) {}
    size_t high, low;
};

/** Follows a picture's segments in their order, as the decoder will. */
class SegmentChecker
{
public:
    bool accept (uint8_t marker, Bytes body)
    {
        switch (marker)
        {
            case baselineFrame:
            case extendedFrame:
            case progressiveFrame: return acceptFrame (body, marker == progressiveFrame);
            case huffmanTables: return acceptHuffmanTables (body);
            case quantisationTables: return acceptQuantisationTables (body);
            case startOfScan: return acceptScan (body);
            case restartInterval: return body.size() == 2;
            // Application data and comments pass unread. Other markers, including those of frame
            // types not listed above, make the whole picture fail.
            default: return marker == comment || (marker >= firstApplication && marker <= lastApplication);
        }
    }

    bool hasPixels() const { return numScans > 0; }

private:
    struct Component
    {
        uint8_t id;
        Nibbles sampling;
        size_t quantisationTable;
    };

    /** The part of the coefficients that a scan carries. */
    struct Band
    {
        size_t first, last;
        Nibbles bits; // the lowest bit of the scan before, and of this one
    };

    bool acceptFrame (Bytes body, bool isProgressive)
    {
        constexpr size_t headerSize = 6, componentSize = 3;

        // A second frame is refused, as it would change the components that earlier scans were
        // checked against.
        if (! components.empty() || body.size() < headerSize)
            return false;

        const size_t precision = body[0], count = body[5];
        const auto height = juce::ByteOrder::bigEndianShort (&body[1]);
        const auto width = juce::ByteOrder::bigEndianShort (&body[3]);

        // The body must fit its component count exactly: 6 + 3 * 3 = 15 bytes for three
        // components, 9 for one.
        if (precision != 8 || (count != 1 && count != 3) || body.size() != headerSize + count * componentSize
            || ! pictureData::isSaneSize (width, height))
            return false;

        for (auto i = headerSize; i < body.size(); i += componentSize)
            components.push_back ({ body[i], Nibbles (body[i + 1]), body[i + 2] });

        progressive = isProgressive;
        // Runs once the list is complete, because isSound() compares a component with all the
        // others.
        return std::ranges::all_of (components, [this] (const Component& component) { return isSound (component); });
    }

    bool isSound (const Component& component) const
    {
        const auto canBeUpsampled = [&] (size_t Nibbles::*axis)
        {
            size_t finest = 0;

            // The largest factor on this axis must be a whole multiple of the component's own.
            // Factors 2 and 1 pass, while 3 and 2 fail, as 3 % 2 is 1. The test for zero has to
            // stand before the modulo.
            for (const auto& other : components)
                finest = std::max (finest, other.sampling.*axis);

            return component.sampling.*axis > 0 && finest <= maxSampling && finest % component.sampling.*axis == 0;
        };

        return canBeUpsampled (&Nibbles::high) && canBeUpsampled (&Nibbles::low)
               && component.quantisationTable < numTables
               && std::ranges::count (components, component.id, &Component::id) == 1;
    }

    bool acceptQuantisationTables (Bytes body)
    {
        while (! body.empty())
        {
            const auto [isWide, index] = Nibbles (body[0]);
            // One segment may hold several tables: each takes 65 bytes with 8-bit entries or 129
            // with 16-bit ones.
            const auto size = 1 + numCoefficients * (isWide != 0 ? 2 : 1);

            if (index >= numTables || body.size() < size)
                return false;

            definedQuantisation.set (index);
            body = body.subspan (size);
        }

        return true;
    }

    bool acceptHuffmanTables (Bytes body)
    {
        constexpr size_t headerSize = 1 + maxCodeLength, maxSymbols = 256, maxDcSymbol = 15;

        // The condition also keeps the subtraction of headerSize below from wrapping round. A
        // remainder shorter than a header ends the loop and is refused by the final test for an
        // empty body.
        while (body.size() >= headerSize)
        {
            const auto [isAc, index] = Nibbles (body[0]);
            const auto codeCounts = body.subspan (1, maxCodeLength);
            const auto numSymbols = std::accumulate (codeCounts.begin(), codeCounts.end(), size_t { 0 });

            if (isAc > 1 || index >= numTables || numSymbols > std::min (maxSymbols, body.size() - headerSize)
                || ! codesFit (codeCounts))
                return false;

            const auto symbols = body.subspan (headerSize, numSymbols);

            // A DC symbol is the number of bits that follow, so a larger one would ask the decoder
            // for too many.
            if (isAc == 0 && std::ranges::any_of (symbols, [] (auto symbol) { return symbol > maxDcSymbol; }))
                return false;

            (isAc != 0 ? definedAc : definedDc).set (index);
            body = body.subspan (headerSize + numSymbols);
        }

        return body.empty();
    }

    /** There must be room for the codes of each length, without the one that is all ones. */
    static bool codesFit (Bytes codeCounts)
    {
        // Each extra bit doubles the free codes, and the codes of that length are then taken off.
        // Two codes of length 1 leave 2 * 1 - 2 = 0 and fail; one leaves 1, so length 2 has 2 * 1
        // = 2 free and may use one of them.
        int unused = 1;
        return std::ranges::all_of (codeCounts, [&] (int count) { return (unused = 2 * unused - count) > 0; });
    }

    bool acceptScan (Bytes body)
    {
        // The body is a count, two bytes for each component and three closing bytes, so three
        // components need 10. An empty body must be ruled out before its first byte is read.
        if (body.empty() || body[0] == 0 || body.size() != 4 + 2u * body[0] || numScans == allowedScans)
            return false;

        const size_t count = body[0];
        const auto tail = body.last (3);
        const Band band { tail[0], tail[1], Nibbles (tail[2]) };

        // The band matters to progressive pictures only; for the others its values are not looked
        // at.
        if (progressive && ! isSound (band, count))
            return false;

        // A sequential scan with every component already carries the whole picture, so no second
        // one is let through.
        if (++numScans == 1 && ! progressive && count == components.size())
            allowedScans = 1;

        return acceptScanComponents (body.subspan (1, 2 * count), band);
    }

    static bool isSound (const Band& band, size_t numComponents)
    {
        // The DC coefficient travels alone, as band 0 to 0. An AC band such as 1 to 63 may belong
        // to one component only.
        const auto rangeIsSound = band.first == 0
                                      ? band.last == 0
                                      : band.first <= band.last && band.last < numCoefficients && numComponents == 1;

        // A first pass has high 0, and a refinement adds exactly one bit: 0x21 passes, 0x31 does
        // not.
        return rangeIsSound && band.bits.low <= maxPointTransform
               && (band.bits.high == 0 || band.bits.high == band.bits.low + 1);
    }

    /** The list holds a component's id and its two Huffman tables, for some of the frame's components in order. */
    bool acceptScanComponents (Bytes list, const Band& band) const
    {
        // Refining the DC coefficient reads plain bits and needs no Huffman table, whereas every
        // AC pass needs one.
        const auto needsDc = ! progressive || (band.first == 0 && band.bits.high == 0);
        const auto needsAc = ! progressive || band.first > 0;
        const auto isInterleaved = list.size() > 2;
        size_t numBlocks = 0;

        for (auto component = components.begin(); ! list.empty(); ++component, list = list.subspan (2))
        {
            // The search resumes behind the previous match, so a repeated component or one out of
            // the frame's order is not found. A scan before any frame fails here too, as there are
            // no components.
            component = std::ranges::find (component, components.end(), list[0], &Component::id);
            const auto [dc, ac] = Nibbles (list[1]);

            // The test against end() has to come first, since the next one dereferences the
            // iterator.
            if (component == components.end() || ! definedQuantisation[component->quantisationTable]
                || (needsDc && ! definedDc[dc]) || (needsAc && ! definedAc[ac]))
                return false;

            // Sampling of 2x2, 1x1 and 1x1 makes 4 + 1 + 1 = 6 blocks, within the limit of 10. A
            // scan of a single component is exempt from that limit.
            numBlocks += component->sampling.high * component->sampling.low;
        }

        return ! isInterleaved || numBlocks <= maxBlocksInUnit;
    }

    std::vector<Component> components;
    std::bitset<16> definedQuantisation, definedDc, definedAc; // wide enough for any nibble
    bool progressive = false;
    // Drops to 1 in acceptScan() once a sequential scan has covered every component.
    int numScans = 0, allowedScans = maxScans;
};

/** The data from the next marker's code on, passing over compressed pixels and the restart markers among them. */
Bytes skipToMarker (Bytes data)
{
    // Within compressed data, 0xff 0x00 stands for a plain 0xff byte, and a repeated 0xff is
    // filler, so neither counts as a marker.
    const auto isMarker = [] (uint8_t first, uint8_t code)
    { return first == prefix && code != 0 && code != prefix && (code < firstRestart || code > lastRestart); };

    const auto found = std::ranges::adjacent_find (data, isMarker);
    return found == data.end() ? Bytes() : Bytes (found + 1, data.end());
}
} // namespace

Bytes findSoundJpeg (Bytes data)
{
    if (! pictureData::startsWith (data, pictureData::jpegSignature))
        return {};

    SegmentChecker checker;
    // Skips two bytes, not the signature's three: the third is the 0xff that opens the first
    // segment.
    auto rest = skipToMarker (data.subspan (2));

    while (! rest.empty() && rest[0] != endOfImage)
    {
        // The length counts its own two bytes, but not the marker.
        const size_t length = rest.size() >= 3 ? juce::ByteOrder::bigEndianShort (&rest[1]) : 0;

        // The order matters: a length below 2 would wrap in length - 2. The marker's code takes
        // one more byte, so the length must be less than what remains.
        if (length < 2 || length >= rest.size() || ! checker.accept (rest[0], rest.subspan (3, length - 2)))
            return {};

        // Jumping by the length keeps the end marker of a thumbnail inside an application segment
        // from being taken for the picture's own.
        rest = skipToMarker (rest.subspan (1 + length));
    }

    // The rest starts at the end marker's code, and the + 1 includes it: with 11 of 100 bytes
    // left, the picture is 90 long. Data that runs out before that marker, or that has no scan,
    // gives an empty result.
    return ! rest.empty() && checker.hasPixels() ? data.first (data.size() - rest.size() + 1) : Bytes();
}
