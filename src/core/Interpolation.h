#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>

namespace vortan
{
template <std::floating_point T>
constexpr T clamp01 (T value) noexcept
{
    return std::clamp (value, T (0), T (1));
}

template <std::floating_point T>
constexpr T linearInterpolate (T proportion, T start, T end) noexcept
{
    return start + (end - start) * proportion;
}

/** Equal steps of the proportion give equal ratios. Both ends must be above 0. */
inline float logInterpolate (float proportion, float start, float end) noexcept
{
    return std::exp (linearInterpolate (proportion, std::log (start), std::log (end)));
}

/** The inverse of logInterpolate; 0 for a value that has no logarithm. */
inline float logProportion (float value, float start, float end) noexcept
{
    return value > 0.0f ? (std::log (value) - std::log (start)) / (std::log (end) - std::log (start)) : 0.0f;
}

/** Maps the source range linearly onto the target range, without limiting the value to it. */
template <std::floating_point T>
constexpr T mapRange (T sourceStart, T sourceEnd, T targetStart, T targetEnd, T value) noexcept
{
    return targetStart + (targetEnd - targetStart) / (sourceEnd - sourceStart) * (value - sourceStart);
}
} // namespace vortan
