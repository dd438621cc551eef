#include "panels/filter/BiquadCoefficients.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{
constexpr double minQ = 0.1, maxQ = 25.0; // The slot filter at its highest resonance.
constexpr double minCutoff = 4.0e-8, maxCutoff = 0.49999999;

/** The factors of s^2, s and 1 above the line, for an analogue filter with its cutoff at 1 rad/s. */
FilterResponse::Terms getNumerator (BiquadCoefficients::Type type, double damping)
{
    using enum BiquadCoefficients::Type;

    switch (type)
    {
        case lowPass: return { 0.0, 0.0, 1.0 };
        case highPass: return { 1.0, 0.0, 0.0 };
        case bandPass: return { 0.0, damping, 0.0 };
        case notch: break;
    }

    return { 1.0, 0.0, 1.0 };
}

/** The bilinear transform of one polynomial, with k the pre-warped cutoff. */
FilterResponse::Terms digitise (const FilterResponse::Terms& analogue, double k)
{
    const auto second = analogue[0];
    const auto first = analogue[1] * k;
    const auto constant = analogue[2] * k * k;
    return { second + first + constant, 2.0 * (constant - second), second - first + constant };
}
} // namespace

FilterResponse BiquadCoefficients::calculate() const
{
    const auto damping = 1.0 / std::clamp (q, minQ, maxQ);
    const auto k = std::tan (std::numbers::pi * std::clamp (cutoff, minCutoff, maxCutoff));
    return { digitise (getNumerator (type, damping), k), digitise ({ 1.0, damping, 1.0 }, k) };
}
