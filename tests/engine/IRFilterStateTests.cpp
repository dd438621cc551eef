/*
 * Holds a resonant filter against formulas and against itself. The gain of each mode is measured
 * from an impulse response and compared with its analogue transfer function. The other tests cover
 * the limits of the cutoff, the glide towards new settings, and a stage that takes its
 * coefficients from another. For the glides, several filters run side by side on the same input,
 * so that one that ramps can be compared with one that is set anew for each sample.
 */
#include "engine/IRFilterState.h"

#include "support/Signals.h"
#include "support/Test.h"

#include <complex>
#include <numbers>

namespace
{
using Mode = IRFilterState::Mode;
using Complex = std::complex<double>;

TEST (IRFilterState, EveryModeFollowsItsAnaloguePrototype)
{
    constexpr double rate = 48000.0, cutoff = 2000.0, resonance = 0.8, bellGain = 1.5;
    constexpr double k = 2.0 * (1.0 - resonance);

    // The numerators over s^2 + k s + 1, from the highest power of s down.
    const std::pair<Mode, std::array<double, 3>> cases[] {
        { Mode::lowPass, { 0, 0, 1 } },
        { Mode::bandPass, { 0, 1, 0 } },
        { Mode::highPass, { 1, 0, 0 } },
        { Mode::unityBandPass, { 0, k, 0 } },
        { Mode::bell, { 1, (1 + bellGain) * k, 1 } },
        { Mode::notch, { 1, 0, 1 } },
        { Mode::allPass, { 1, -k, 1 } },
        { Mode::peak, { -1, 0, 1 } },
    };

    for (const auto& [mode, numerator] : cases)
    {
        IRFilterState filter;
        filter.setType (mode);
        filter.setCutoff ((float) cutoff);
        filter.setResonance ((float) resonance);
        filter.setGain ((float) bellGain);
        // The settings have to be in force from the first sample after this, as a glide would
        // change the impulse response that is measured.
        filter.prepare (rate);

        auto response = test::impulse (1, 4096);
        filter.processMono (response.getWritePointer (0), response.getNumSamples(), 0);

        for (const auto hertz : { 0.0, 300.0, cutoff, 5000.0, 23000.0 })
        {
            // The bilinear transform maps a frequency to tan (pi * hertz / rate); dividing by the
            // same for the cutoff puts s at the imaginary unit there. At that point s^2 + 1
            // vanishes, so the low pass gives 1 / k = 2.5 and the notch 0.
            const Complex s (0.0,
                             std::tan (std::numbers::pi * hertz / rate) / std::tan (std::numbers::pi * cutoff / rate));
            const auto expected = (numerator[0] * s * s + numerator[1] * s + numerator[2]) / (s * s + k * s + 1.0);
            EXPECT_NEAR (test::gainAt (test::channelOf (response, 0), hertz, rate), std::abs (expected), 1.0e-4)
                << "mode " << (int) mode << " at " << hertz;
        }
    }
}

TEST (IRFilterState, KeepsTheCutoffWhereTheFilterIsStable)
{
    // The rate, the cutoff asked for and the one kept. The lower limit is 1 Hz, which NaN gets
    // too. The upper one is 22000 Hz at a rate of 96000, but 15999 at 32000, just below half the
    // rate.
    const std::tuple<double, float, float> cases[] { { 44100.0, 0.5f, 1.0f },
                                                     { 44100.0, std::nanf (""), 1.0f },
                                                     { 96000.0, 30000.0f, 22000.0f },
                                                     { 32000.0, 20000.0f, 15999.0f } };

    for (const auto& [rate, requested, expected] : cases)
    {
        IRFilterState filter;
        filter.setCutoff (requested);
        filter.prepare (rate);
        EXPECT_EQ (filter.getCutoffTarget(), expected);

        // Starts away from the request, so that the filter glides towards it while the noise runs.
        // An unstable filter would soon grow past the limit of 2.
        filter.setCutoffImmediate (123.4f);
        filter.setCutoff (requested);
        auto audio = test::noise (1, 4000, 1);
        filter.processMono (audio.getWritePointer (0), audio.getNumSamples(), 0);
        EXPECT_LT (audio.getMagnitude (0, audio.getNumSamples()), 2.0f);
    }
}

TEST (IRFilterState, GlidesOncePerFrameForTenMilliseconds)
{
    // 10 ms at 44100 Hz, the rate in force here, as prepare() is not called.
    constexpr int rampLength = 441;
    const auto input = test::noise (2, 1000, 1);

    IRFilterState gliding;
    gliding.setCutoff (5000.0f);
    gliding.setResonance (0.9f);
    // Copied after the targets are set, so both filters make the same glide from the same state.
    auto bySample = gliding;
    auto output = input;
    gliding.processStereo (output.getWritePointer (0), output.getWritePointer (1), output.getNumSamples());

    IRFilterState stepped;

    for (int i = 0; i < input.getNumSamples(); ++i)
    {
        // The first frame is already one step along, and i = 440 reaches the target. The glide
        // starts from a new filter's settings, 1000 Hz and 0.5.
        const auto position = std::min (1.0f, (float) (i + 1) / rampLength);
        stepped.setCutoffImmediate (std::lerp (1000.0f, 5000.0f, position));
        stepped.setResonanceImmediate (std::lerp (0.5f, 0.9f, position));

        // Both channels of a frame share one step of the ramp. If it advanced for each channel,
        // bySample would glide twice as fast and drift away from the others.
        for (const auto channel : { 0, 1 })
        {
            const auto sample = input.getSample (channel, i);
            ASSERT_NEAR (output.getSample (channel, i), stepped.processSampleWithoutRamp (sample, channel), 1.0e-4f);
            ASSERT_NEAR (output.getSample (channel, i), bySample.processSample (sample, channel), 1.0e-6f);
        }
    }

    // With silence going in, anything but zero would be left over from the noise.
    gliding.reset();
    EXPECT_EQ (gliding.processSample (0.0f, 0), 0.0f);
    EXPECT_EQ (gliding.processSample (0.0f, 1), 0.0f);
}

/** The second stage of a four-pole filter borrows the first one's coefficients, which must come out as its own. */
TEST (IRFilterState, AStageThatFollowsAnotherSoundsAsIfOnItsOwn)
{
    const auto input = test::noise (1, 2000, 2);

    // The follower joins half-way through the leader's glide, and glides differently until both settle.
    for (const auto joinsAt : { 0, 200 })
    {
        IRFilterState leader, follower, alone;
        leader.setCutoff (200.0f);
        std::vector<float> borrowed, computed;

        for (int i = 0; i < input.getNumSamples(); ++i)
        {
            // A new target for every sample, as an LFO gives.
            const auto hertz = 300.0f + 2000.0f * (float) std::sin (0.01 * i);

            // A stage gets no targets before it joins, so at 200 its settings have not followed
            // the leader's. The sine also asks for cutoffs down to -1700 Hz, which the filter has
            // to limit.
            for (auto* stage : { &leader, &follower, &alone })
                if (stage == &leader || i >= joinsAt)
                    stage->setCutoff (hertz);

            // The leader must advance before the follower, which borrows what the leader has for
            // this very sample.
            leader.advanceRamps();

            if (i < joinsAt)
                continue;

            // Both stages are reset at the same sample, with their first target already set, so
            // that they start alike.
            if (i == joinsAt)
                for (auto* stage : { &follower, &alone })
                    stage->reset();

            follower.advanceRampsAlong (leader);
            alone.advanceRamps();

            borrowed.push_back (follower.processSampleWithoutRamp (input.getSample (0, i), 0));
            computed.push_back (alone.processSampleWithoutRamp (input.getSample (0, i), 0));
        }

        EXPECT_EQ (borrowed, computed) << "joining at " << joinsAt;
    }
}
} // namespace
