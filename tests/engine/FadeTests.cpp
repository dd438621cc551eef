/*
 * Checks fades by applying them to channels full of ones, so that the result is the gain itself.
 * gainsOf() does this for a fade-in and a fade-out together, and the tests compare its result with
 * a formula or with single gains. The last test asks the curve directly, step by step.
 */
#include "engine/FadeCurve.h"
#include "engine/FadeParameters.h"

#include "support/Test.h"

namespace
{
constexpr int length = 1000;

/** The gain that each sample of the second of two channels gets. */
std::vector<float> gainsOf (float fadeIn, float fadeInCurve, float fadeOut, float fadeOutCurve)
{
    std::vector<float> left (length, 1.0f), right (length, 1.0f);
    float* channels[] { left.data(), right.data() };
    // Refers to the two vectors without copying them, so the fades are written straight into what
    // is returned.
    juce::AudioBuffer<float> buffer (channels, 2, length);

    FadeParameters fades;
    fades.set (fadeIn, fadeInCurve, fadeOut, fadeOutCurve);
    fades.applyToBuffer (buffer, length);

    EXPECT_EQ (left, right);
    return right;
}

TEST (Fades, RunExponentiallyThroughTheMidpointOfTheirCurve)
{
    const std::pair<float, double> cases[] {
        { 0.0f, -80.0 }, { 0.25f, -43.0 }, { 0.5f, -6.0 }, { 0.75f, -43.0 }, { 1.0f, -80.0 }
    };

    for (const auto& [curve, decibels] : cases)
    {
        const auto depth = std::pow (10.0, decibels / 20.0);
        // Above 0.5 the depth counts down from full gain: a curve of 0.25 has its midpoint at
        // 0.0071, one of 0.75 at 0.9929.
        const auto midpoint = curve <= 0.5f ? depth : 1.0 - depth;
        // Half-way through 400 samples the exponential below equals 1 / (ratio^200 + 1), and
        // solving that for the ratio gives this root. At -6 dB the midpoint is 0.5012, not quite
        // one half, so the ratio is not 1 and the division below is defined.
        const auto ratio = std::pow (1.0 / midpoint - 1.0, 2.0 / 400);
        const auto in = gainsOf (0.4f, curve, 1.0f, 0.1f);
        const auto out = gainsOf (0.0f, 0.1f, 0.6f, curve);

        EXPECT_NEAR (in[200], midpoint, midpoint * 1.0e-5);

        for (size_t i = 0; i < length; ++i)
        {
            const auto expected = i < 400 ? (std::pow (ratio, i) - 1.0) / (std::pow (ratio, 400) - 1.0) : 1.0;
            ASSERT_NEAR (in[i], expected, 1.0e-4) << curve << " at " << i;
            ASSERT_EQ (out[length - 1 - i], in[i]);
        }
    }
}

TEST (Fades, TouchNothingWhenOffAndTheEndsWhenBarelyOn)
{
    std::vector<float> expected (length, 1.0f);
    EXPECT_EQ (gainsOf (0.0f, 0.5f, 1.0f, 0.5f), expected);

    // 0.0001 of 1000 samples is a tenth of one, yet each fade still silences the sample at its
    // end.
    expected.front() = expected.back() = 0.0f;
    EXPECT_EQ (gainsOf (0.0001f, 0.5f, 0.9999f, 0.5f), expected);
}

TEST (Fades, MultiplyWhereTheyOverlap)
{
    EXPECT_NEAR (gainsOf (1.0f, 0.5f, 0.0f, 0.5f)[length / 2], 0.25f, 0.002f);
}

TEST (Fades, AreStraightWhenTheMidpointIsOneHalf)
{
    // A midpoint of exactly one half would turn the exponential into 0 / 0, so a straight line has
    // to take its place. The first call gives 1/8, not 0.
    FadeCurve curve (0.5f, 8);

    for (int step = 1; step <= 8; ++step)
        EXPECT_DOUBLE_EQ (curve.getNextGain(), step / 8.0);
}
} // namespace
