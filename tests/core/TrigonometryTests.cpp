#include "core/Trigonometry.h"

#include "support/Test.h"

#include <cmath>

TEST (Trigonometry, SineAndCosineAgreeWithTheLibraryToTheLastBits)
{
    constexpr auto pi = std::numbers::pi;
    constexpr int steps = 1 << 20;

    const struct
    {
        double (*function) (double);
        double (*reference) (double);
        double from, to;
    } cases[] { { vortan::sine, [] (double x) { return std::sin (x); }, -2.0 * pi, 2.0 * pi },
                { vortan::cosine, [] (double x) { return std::cos (x); }, -1.5 * pi, 1.5 * pi } };

    for (const auto& c : cases)
    {
        auto worst = 0.0;

        // Both ends, the folds at the quarters and a dense grid between them.
        for (int step = 0; step <= steps; ++step)
        {
            const auto x = std::lerp (c.from, c.to, (double) step / steps);
            worst = std::max (worst, std::abs (c.function (x) - c.reference (x)));
        }

        EXPECT_LT (worst, 1.0e-15) << c.from;
    }

    // Two at once, in the lanes of a vector, over the whole range and at the folds.
    for (int step = 0; step <= steps; ++step)
    {
        const auto x = std::lerp (0.0, 2.0 * pi, (double) step / steps);
        std::array<double, 2> pair;
        _mm_storeu_pd (pair.data(), vortan::sine (_mm_set_pd (-x, x)));
        ASSERT_EQ (pair, (std::array { vortan::sine (x), vortan::sine (-x) })) << x;
    }

    EXPECT_EQ (vortan::sine (0.0), 0.0);
    EXPECT_EQ (vortan::sine (0.5 * pi), 1.0);
}
