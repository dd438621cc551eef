#pragma once

#include "core/VectorMath.h"

#include <array>
#include <cmath>
#include <emmintrin.h>
#include <numbers>

namespace vortan
{
namespace detail
{
/** Taylor's series of the sine up to the 23rd power, whose next term is below 1e-20 within the quarter about 0. */
inline constexpr auto sineSeries = []
{
    std::array<double, 12> series {};
    double factorial = 1.0;

    for (size_t term = 0; term < series.size(); ++term)
    {
        const auto power = 2.0 * (double) term + 1.0;
        factorial *= term == 0 ? 1.0 : (power - 1.0) * power;
        series[term] = (term % 2 == 0 ? 1.0 : -1.0) / factorial;
    }

    return series;
}();
} // namespace detail

/** sin (x) for x from -2 pi to 2 pi, within a unit or so in the last place of a double. The library's guards against
    rounding modes that audio code never sets, which makes it several times dearer.
*/
constexpr double sine (double x) noexcept
{
    constexpr auto pi = std::numbers::pi;
    constexpr auto& coefficients = detail::sineSeries;

    // Into one half-cycle, and then into the quarter about 0, where the series converges fast.
    if (x > pi)
        x -= 2.0 * pi;
    else if (x < -pi)
        x += 2.0 * pi;

    if (x > 0.5 * pi)
        x = pi - x;
    else if (x < -0.5 * pi)
        x = -pi - x;

    const auto square = x * x;
    auto sum = coefficients.back();

    for (auto term = coefficients.size() - 1; term-- > 0;)
        sum = sum * square + coefficients[term];

    return x * sum;
}

/** The same for two angles at once, in the lanes of a vector: the same sums, and so the same values to the bit. */
inline __m128d sine (__m128d x) noexcept
{
    constexpr auto pi = std::numbers::pi;
    constexpr auto& coefficients = detail::sineSeries;

    using vectorised::select;

    const auto fold = [&] (__m128d angle, double edge, double aboveBy, double belowBy, bool mirrors)
    {
        const auto upper = _mm_set1_pd (edge), lower = _mm_set1_pd (-edge);
        const auto above =
            mirrors ? _mm_sub_pd (_mm_set1_pd (aboveBy), angle) : _mm_sub_pd (angle, _mm_set1_pd (aboveBy));
        const auto below =
            mirrors ? _mm_sub_pd (_mm_set1_pd (belowBy), angle) : _mm_add_pd (angle, _mm_set1_pd (belowBy));
        return select (_mm_cmpgt_pd (angle, upper), above, select (_mm_cmplt_pd (angle, lower), below, angle));
    };

    x = fold (x, pi, 2.0 * pi, 2.0 * pi, false);
    x = fold (x, 0.5 * pi, pi, -pi, true);

    const auto square = _mm_mul_pd (x, x);
    auto sum = _mm_set1_pd (coefficients.back());

    for (auto term = coefficients.size() - 1; term-- > 0;)
        sum = _mm_add_pd (_mm_mul_pd (sum, square), _mm_set1_pd (coefficients[term]));

    return _mm_mul_pd (x, sum);
}

/** cos (x) for x from -1.5 pi to 1.5 pi, as exact as sine(). */
constexpr double cosine (double x) noexcept
{
    return sine (x + 0.5 * std::numbers::pi);
}

/** The sine and cosine of an angle that moves on in small steps, as a glide moves a filter's frequency: a step turns
    them at the cost of a few products instead of working them out again. Rotations of up to longestRotation are exact
    to within a few units in the last place, and after rotationsBetweenExactValues of them they are worked out afresh,
    before their rounding errors could add up.
*/
class Phasor
{
public:
    static constexpr double longestRotation = 0.05;
    static constexpr int rotationsBetweenExactValues = 64;

    void turnTo (double newAngle) noexcept
    {
        const auto step = newAngle - angle;
        angle = newAngle;

        if (! (std::abs (step) <= longestRotation) || ++rotations > rotationsBetweenExactValues)
        {
            sine = std::sin (angle);
            cosine = std::cos (angle);
            rotations = 0;
            return;
        }

        // Taylor's series of the step's sine and cosine, whose next terms are below 1e-16 of the first.
        const auto square = step * step;
        const auto stepSine = step * (1.0 + square * (-1.0 / 6.0 + square * (1.0 / 120.0 + square * (-1.0 / 5040.0))));
        const auto stepCosine =
            1.0 + square * (-0.5 + square * (1.0 / 24.0 + square * (-1.0 / 720.0 + square * (1.0 / 40320.0))));

        const auto turnedSine = sine * stepCosine + cosine * stepSine;
        cosine = cosine * stepCosine - sine * stepSine;
        sine = turnedSine;
    }

    /** The next turnTo() works the values out afresh. */
    void forget() noexcept { rotations = rotationsBetweenExactValues; }

    double getSine() const noexcept { return sine; }
    double getCosine() const noexcept { return cosine; }

    bool operator== (const Phasor&) const = default;

private:
    double angle = 0.0, sine = 0.0, cosine = 1.0;
    int rotations = rotationsBetweenExactValues;
};
} // namespace vortan
