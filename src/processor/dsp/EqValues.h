#pragma once

#include <array>
#include <cstddef>

/** The thirteen values of a slot's equaliser, in the order of the LFO destinations: frequency and Q of the high-pass,
    frequency, Q and gain of each peak, frequency and Q of the low-pass.
*/
namespace eq
{
inline constexpr std::size_t numValues = 13;
inline constexpr std::size_t numBands = 5;
inline constexpr std::size_t highPass = 0;
inline constexpr std::size_t lowPass = numBands - 1;

using Values = std::array<float, numValues>;

constexpr bool isPeak (std::size_t band) noexcept
{
    return band != highPass && band != lowPass;
}

constexpr std::size_t frequencyIndex (std::size_t band) noexcept
{
    return band == highPass ? 0 : 3 * band - 1;
}

constexpr std::size_t qIndex (std::size_t band) noexcept
{
    return frequencyIndex (band) + 1;
}

/** Peaks only. */
constexpr std::size_t gainIndex (std::size_t band) noexcept
{
    return frequencyIndex (band) + 2;
}
} // namespace eq
