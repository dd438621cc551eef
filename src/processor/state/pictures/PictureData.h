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

/** Admits a full-frame camera's photo, and keeps a few bytes of header from claiming gigabytes. */
constexpr bool isSaneSize (uint32_t width, uint32_t height)
{
    constexpr uint32_t maxSide = 16'384, maxPixels = 40'000'000;
    return width > 0 && height > 0 && width <= maxSide && height <= maxSide && width * height <= maxPixels;
}
} // namespace pictureData
