#include "engine/FadeCurve.h"

#include <algorithm>
#include <cmath>

FadeCurve::FadeCurve (float midpointGain, int length) noexcept
{
    const double steps = std::max (length, 1);
    const auto logRatio = std::log (1.0 / midpointGain - 1.0) * 2.0 / steps;

    // A midpoint of one half makes the quotient below 0 / 0. Its limit is a straight line.
    const auto isStraight = std::abs (logRatio * steps) < 1.0e-9;

    ratio = std::exp (logRatio);
    increment = isStraight ? 1.0 / steps : std::expm1 (logRatio) / std::expm1 (logRatio * steps);
}
