/*
 * Checks the two ramps sample by sample against the straight line they should follow. The smoother
 * is asked for single values, while the fader works on blocks whose outputs are strung together,
 * so a jump at a block boundary would show up too.
 */
#include "core/BypassCrossfader.h"
#include "core/LinearSmoother.h"
#include "support/Signals.h"
#include "support/Test.h"

namespace
{
/** Runs the fader on a processed signal of 1 and a dry one of -1, and appends the left channel. */
void run (BypassCrossfader& fader, int numSamples, std::vector<float>& output)
{
    test::Audio processed (2, numSamples), dry (2, numSamples);

    for (int channel = 0; channel < 2; ++channel)
    {
        // With 1 against -1 the output gives the fade away: a processed share of w comes out as 2w
        // - 1.
        std::fill_n (processed.getWritePointer (channel), numSamples, 1.0f);
        std::fill_n (dry.getWritePointer (channel), numSamples, -1.0f);
    }

    fader.process (processed, dry, numSamples);
    // The fader leaves its mix in the processed buffer.
    std::ranges::copy (test::channelOf (processed, 0), std::back_inserter (output));
}
} // namespace

TEST (LinearSmoother, ReachesItsTargetInAStraightLineAndOnTheLastSample)
{
    LinearSmoother smoother (0.0f);
    smoother.reset (48000.0);
    smoother.setTarget (1.0f);

    for (int i = 1; i < 480; ++i)
    {
        ASSERT_NEAR (smoother.getNextValue(), i / 480.0, 1.0e-5);
        // Setting the same target again in mid-ramp must not start the ramp anew.
        smoother.setTarget (1.0f);
    }

    EXPECT_EQ (smoother.getNextValue(), 1.0f);
    EXPECT_FALSE (smoother.isRamping());

    // The ramp took 480 samples at 48 kHz, which is 10 ms. At 50 Hz that is half a sample, so no
    // ramp is left.
    smoother.reset (50.0);
    smoother.setTarget (0.25f);
    EXPECT_EQ (smoother.getNextValue(), 0.25f) << "a ramp of no samples is a jump";
}

TEST (BypassCrossfader, CrossfadesLinearlyAndThenPassesTheDrySignal)
{
    BypassCrossfader fader;
    fader.setRampTime (44100.0, 20.0);
    fader.setBypassed (true);

    std::vector<float> output;
    run (fader, 500, output);
    run (fader, 500, output);
    // 1000 samples have passed and the ramp of 20 ms * 44100 = 882 is over, but the fader does not
    // call itself fully bypassed yet.
    EXPECT_FALSE (fader.isFullyBypassed());
    run (fader, 500, output);
    fader.setBypassed (true);
    EXPECT_TRUE (fader.isFullyBypassed());

    for (size_t i = 0; i < output.size(); ++i)
        ASSERT_NEAR (output[i], std::max (-1.0, 1.0 - 2.0 * (double) i / 882.0), i < 882 ? 1.0e-6 : 0.0) << i;
}

TEST (BypassCrossfader, TurnsRoundWithoutAStep)
{
    BypassCrossfader fader;
    fader.setRampTime (44100.0, 20.0);
    std::vector<float> output;

    for (const auto& [bypassed, numSamples] : { std::pair { true, 300 }, { false, 100 }, { true, 50 }, { false, 900 } })
    {
        fader.setBypassed (bypassed);
        run (fader, numSamples, output);
    }

    // A full fade covers 2 in 882 samples, so no step may exceed 2 / 882, plus a little for
    // rounding.
    EXPECT_LT (test::largestStep (output), 2.01f / 882.0f);
    EXPECT_EQ (output.back(), 1.0f);
}
