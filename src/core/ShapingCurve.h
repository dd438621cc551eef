#pragma once

#include <cmath>

namespace vortan
{
/** A rational approximation of tanh: the curve of the soft clip and of the waveshaper. */
inline double softSaturation (double v) noexcept
{
    const auto magnitude = std::abs (v);
    const auto square = v * v;

    return v * ((0.821226666969744 * magnitude + 0.893229853513558) * square + 2.45550750702956 * (magnitude + 1.0))
           / ((magnitude + 0.814642734961073 * square) * (square + 2.44506634652299) + 2.44506634652299);
}

/** The input multiplier for a normalised "Waveshaper Shape". */
constexpr float waveshaperDrive (float shape) noexcept
{
    return shape * 20.0f + 0.1f;
}

/** The factor that brings a full-scale input back to full scale at this drive. */
inline double waveshaperNormaliser (double drive) noexcept
{
    const auto fullScale = softSaturation (drive);
    return fullScale > 0.0 ? 1.0 / fullScale : 1.0;
}

inline float waveshaperCurve (float x, double drive, double normaliser, double ceiling) noexcept
{
    return (float) (softSaturation (x * drive) * ceiling * normaliser);
}
} // namespace vortan
