#pragma once

#include <array>
#include <cstddef>

/** The setting of one equaliser band, in plain values. */
struct EqBand
{
    float frequency = 1000.0f; ///< Hz
    float gainDb = 0.0f;       ///< Stays 0 for the high-pass and the low-pass.
    float q = 0.71f;

    bool operator== (const EqBand&) const = default;
};

inline constexpr std::size_t numEqBands = 5;

/** High-pass, three peaks, low-pass. */
using EqBands = std::array<EqBand, numEqBands>;
