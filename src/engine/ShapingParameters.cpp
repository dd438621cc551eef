/*
 * Replaces values that are out of range or not finite, on a copy, so that later code can compute
 * with them unchecked. The fractions share one loop over member pointers, which also pick the
 * matching default.
 */
#include "engine/ShapingParameters.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vortan
{
namespace
{
constexpr auto unbounded = std::numeric_limits<float>::max();

void limit (float& value, float maximum, float fallback) noexcept
{
    // The test comes first because clamping would let NaN through and turn infinity into the
    // maximum; both take the fallback instead.
    value = std::isfinite (value) ? std::clamp (value, 0.0f, maximum) : fallback;
}
} // namespace

ShapingParameters ShapingParameters::sanitised() const noexcept
{
    using Self = ShapingParameters;
    constexpr Self defaults;
    auto result = *this;

    for (const auto fraction : { &Self::pitch, &Self::start, &Self::end, &Self::fadeIn, &Self::fadeInCurve,
                                 &Self::fadeOut, &Self::fadeOutCurve })
        limit (result.*fraction, 1.0f, defaults.*fraction);

    limit (result.gain, unbounded, defaults.gain);
    limit (result.filter.cutoff, unbounded, defaults.filter.cutoff);
    limit (result.filter.resonance, 1.0f, defaults.filter.resonance);

    if (! filter.on)
        result.filter = defaults.filter;

    return result;
}
} // namespace vortan
