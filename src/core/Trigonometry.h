#pragma once

#include <array>
#include <numbers>

namespace vortan
{
/** sin (x) for x from -2 pi to 2 pi, within a unit or so in the last place of a double. The library's guards against
    rounding modes that audio code never sets, which makes it several times dearer.
*/
constexpr double sine (double x) noexcept
{
    constexpr auto pi = std::numbers::pi;

    // Into one half-cycle, and then into the quarter about 0, where the series converges fast.
    if (x > pi)
        x -= 2.0 * pi;
    else if (x < -pi)
        x += 2.0 * pi;

    if (x > 0.5 * pi)
        x = pi - x;
    else if (x < -0.5 * pi)
        x = -pi - x;

    // Taylor's series up to the 23rd power, whose next term is below 1e-20 within the quarter.
    constexpr auto coefficients = []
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

    const auto square = x * x;
    auto sum = coefficients.back();

    for (auto term = coefficients.size() - 1; term-- > 0;)
        sum = sum * square + coefficients[term];

    return x * sum;
}

/** cos (x) for x from -1.5 pi to 1.5 pi, as exact as sine(). */
constexpr double cosine (double x) noexcept
{
    return sine (x + 0.5 * std::numbers::pi);
}
} // namespace vortan
