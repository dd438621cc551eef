#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

/** What the readers of the two picture formats share. */
namespace pictureData
{
using Bytes = std::span<const uint8_t>;

inline constexpr std::array<uint8_t, 8> pngSignature { 0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n' };
inline constexpr std::array<uint8_t, 3> jpegSignature { 0xff, 0xd8, 0xff };

inline bool startsWith (Bytes data, Bytes prefix)
{
    return data.size() >= prefix.size() && std::ranges::equal (data.first (prefix.size()), prefix);
}

/** Four times as many pixels as the largest window shows, which decode in well under a second; and no header of a few
    bytes can claim gigabytes.
*/
inline constexpr uint32_t maxPixels = 4096 * 4096;

constexpr bool isSaneSize (uint32_t width, uint32_t height)
{
    constexpr uint32_t maxSide = 16'384;
    return width > 0 && height > 0 && width <= maxSide && height <= maxSide && uint64_t { width } * height <= maxPixels;
}

/** The pixels of a picture of the largest size at 8 bits a channel. Deeper ones must be smaller. */
inline constexpr uint64_t maxPixelBytes = 4 * uint64_t { maxPixels };

/** A point in time, on the millisecond counter, by which the work on pictures gives up. */
using Deadline = double;
} // namespace pictureData
