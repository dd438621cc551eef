#include "core/VectorMath.h"

#include "support/Test.h"

#include <cmath>

TEST (VectorMath, EachFunctionIsWithinThreeUnitsInTheLastPlaceOverItsRange)
{
    using namespace vortan::vectorised;
    constexpr auto pi = std::numbers::pi;
    constexpr int steps = 1 << 20;

    const struct
    {
        __m128 (*function) (__m128);
        double (*reference) (double);
        double from, to;
    } cases[] { { exponential, [] (double x) { return std::exp (x); }, -87.0, 88.0 },
                { tangent, [] (double x) { return std::tan (x); }, 0.0, 0.4999 * pi },
                { sine, [] (double x) { return std::sin (x); }, -0.5 * pi, 0.5 * pi },
                { logarithm, [] (double x) { return std::log (x); }, 0.25, 4.0 },
                { logarithm, [] (double x) { return std::log (x); }, 1.0e-30, 1.0e30 } };

    for (const auto& c : cases)
    {
        auto worst = 0.0;

        // Both ends, the fold of the tangent at a quarter of pi and a dense grid, four different values at a time.
        for (int step = 0; step <= steps; step += 4)
        {
            alignas (16) std::array<float, 4> x, y;

            for (int lane = 0; lane < 4; ++lane)
                x[(size_t) lane] = (float) std::lerp (c.from, c.to, (double) std::min (step + lane, steps) / steps);

            _mm_store_ps (y.data(), c.function (_mm_load_ps (x.data())));

            for (size_t lane = 0; lane < 4; ++lane)
            {
                // In units of the last place of the exact value as a float; at 0, the value itself.
                const auto exact = c.reference ((double) x[lane]);
                const auto error = exact == 0.0
                                       ? std::abs ((double) y[lane])
                                       : std::abs (y[lane] - exact) / std::ldexp (1.0, std::ilogb ((float) exact) - 23);
                worst = std::max (worst, error);
            }
        }

        EXPECT_LE (worst, 3.0) << c.from << " to " << c.to;
    }

    alignas (16) std::array<float, 4> atZero;
    _mm_store_ps (atZero.data(), tangent (_mm_setzero_ps()));
    EXPECT_EQ (atZero[0], 0.0f);
    _mm_store_ps (atZero.data(), exponential (_mm_setzero_ps()));
    EXPECT_EQ (atZero[0], 1.0f);
}
