/*
 * Sends synthetic responses through shapeResponse and compares the outcome with values worked out
 * by hand or by formula. A ramp whose samples hold their own index tells which loaded sample ended
 * up where, a sine shows speed and level, and single impulses show delay and filter gain. The
 * positions reported by findOrigin and the gain from findAutomaticGain are checked against the
 * same kind of signal.
 */
#include "engine/ResponseShaping.h"

#include "support/Signals.h"
#include "support/Test.h"

#include <numbers>

namespace
{
using namespace vortan;
using test::Audio;

constexpr double rate = 48000.0;

// The callback answers true each time it is asked, so the shaping is never told to stop, and
// value() relies on a response coming back.
Audio shape (const Audio& ir, const ShapingParameters& shaping, double irRate = rate)
{
    return shapeResponse (ir, irRate, rate, shaping, [] (int) { return true; }).value();
}

/** Each sample holds its own index, negated on the right. */
Audio countingResponse (int length)
{
    Audio ir (2, length);

    // A float holds whole numbers exactly up to 2^24, so even the longest ramp used here, 2^20
    // samples, can be compared for equality.
    for (int i = 0; i < length; ++i)
    {
        ir.setSample (0, i, (float) i);
        ir.setSample (1, i, (float) -i);
    }

    return ir;
}

TEST (ResponseShaping, CropsToAWindowThatIsNeverEmptyNorPastTheEnd)
{
    struct Case
    {
        int length;
        float start, end;
        int first, count;
    };

    // The last two numbers are the loaded index expected at the start and the length left. Where
    // the end does not lie after the start, a short window remains: 0.75 to 0.25 of 1000 gives 64
    // samples from 750. Near the end it moves back to fit: 0.99 would begin at 990, so it begins
    // at 936, and 936 + 64 = 1000.
    const Case cases[] {
        { 1000, 0.0f, 1.0f, 0, 1000 },        { 1000, 0.25f, 0.75f, 250, 500 }, { 1000, 0.5f, 0.5f, 500, 64 },
        { 1000, 0.75f, 0.25f, 750, 64 },      { 1000, 0.0f, 0.0f, 0, 64 },      { 1000, 0.99f, 0.99f, 936, 64 },
        { 1000, 1.0f, 1.0f, 999, 1 },         { 64, 0.5f, 0.5f, 32, 1 },        { 1, 1.0f, 0.0f, 0, 1 },
        { 1 << 20, 0.5f, 0.5f, 1 << 19, 10 },
    };

    for (const auto& [length, start, end, first, count] : cases)
    {
        SCOPED_TRACE (testing::Message() << length << " from " << start << " to " << end);
        const auto shaped = shape (countingResponse (length), { .start = start, .end = end });

        ASSERT_EQ (shaped.getNumSamples(), count);
        EXPECT_EQ (shaped.getSample (0, 0), (float) first);
        // The right channel is read at the last sample, so both ends of the window and both
        // channels are covered. For 250 and 500 this is -749.
        EXPECT_EQ (shaped.getSample (1, count - 1), (float) -(first + count - 1));
    }
}

TEST (ResponseShaping, PitchAndRateChangeTheSpeedAndKeepTheLoudness)
{
    struct Case
    {
        float pitch;
        double irRate, speed;
    };

    // A pitch of 0.5 leaves only the ratio of the rates, such as 44100 / 48000 = 0.91875. The
    // other speeds follow 6 * (pitch - 0.5) octaves, so 0.75 gives 2^1.5, but the rise ends at
    // 2.25 octaves: 0.875 and 1 share a speed.
    const Case cases[] {
        { 0.0f, rate, 0.125 },
        { 0.75f, rate, std::exp2 (1.5) },
        { 0.875f, rate, std::exp2 (2.25) },
        { 1.0f, rate, std::exp2 (2.25) },
        { 0.5f, 24000.0, 0.5 },
        { 0.5f, 44100.0, 0.91875 },
        { 0.5f, 192000.0, 4.0 },
    };

    constexpr int length = 4000;
    constexpr double cyclesPerSample = 0.005;
    // With a sample rate of 1 the frequency is in cycles per sample. It is low enough that the
    // highest speed, about 4.76, still leaves it far below half a cycle per sample.
    const auto ir = test::sine (2, length, cyclesPerSample, 1.0, 1.0f);

    for (const auto& [pitch, irRate, speed] : cases)
    {
        const auto shaped = shape (ir, { .pitch = pitch }, irRate);
        // A started sample counts as a whole one: 4000 / 0.91875 is 4353.7, so 4354 are expected.
        ASSERT_EQ (shaped.getNumSamples(), (int) std::ceil (length / speed));

        // Three loaded samples at either end are left out, since the sine breaks off there and
        // interpolation cannot follow it. At a speed of 0.125 that makes 24 shaped samples.
        for (auto i = (int) std::ceil (3 / speed); i < (length - 3) / speed; ++i)
        {
            const auto expected = std::sin (2.0 * std::numbers::pi * cyclesPerSample * i * speed);
            // The level rises with the speed to make up for the smaller number of samples, so the
            // speed is divided out before comparing.
            ASSERT_NEAR (shaped.getSample (1, i) / speed, expected, 1.0e-5) << "speed " << speed << " at " << i;
        }
    }
}

TEST (ResponseShaping, ResamplingNeitherDelaysNorShortensTheResponse)
{
    // The last index is 4000, which the speeds 0.125, 0.5 and 4 all turn into a whole position. At
    // 0.91875 it becomes 4353.7, and the peak is expected at 4354.
    constexpr int length = 4001;
    constexpr std::array positions { 0, 2000, length - 1 };

    struct Case
    {
        float pitch;
        double irRate, speed;
        bool landsOnSamples; ///< Whether the impulses' new positions are whole samples.
    };

    const Case cases[] {
        { 0.0f, rate, 0.125, true },
        { 0.5f, 24000.0, 0.5, true },
        { 0.5f, 192000.0, 4.0, true },
        { 0.5f, 44100.0, 0.91875, false },
    };

    for (const auto& [pitch, irRate, speed, landsOnSamples] : cases)
    {
        for (const auto position : positions)
        {
            SCOPED_TRACE (testing::Message() << "speed " << speed << ", impulse at " << position);
            Audio ir (1, length);
            ir.clear();
            ir.setSample (0, position, 1.0f);

            const auto shaped = shape (ir, { .pitch = pitch }, irRate);
            const auto* samples = shaped.getReadPointer (0);
            const auto peak = std::max_element (samples, samples + shaped.getNumSamples(),
                                                [] (float a, float b) { return std::abs (a) < std::abs (b); });

            EXPECT_EQ (peak - samples, std::lround (position / speed));

            // Between two samples the peak's height is shared by its neighbours, so only an
            // impulse that lands on a sample shows the full factor.
            if (landsOnSamples)
            {
                EXPECT_FLOAT_EQ (*peak, (float) speed);
            }
        }
    }
}

TEST (ResponseShaping, PositionsInTheLoadedResponseCanBeFoundInTheShapedOne)
{
    constexpr int length = 4000;
    const auto ir = countingResponse (length);

    struct Case
    {
        ShapingParameters shaping;
        double irRate;
    };

    const Case cases[] {
        { {}, rate },
        { { .start = 0.25f, .end = 0.75f }, rate },
        { { .pitch = 0.3f, .start = 0.1f, .end = 0.9f }, 44100.0 },
        { { .pitch = 0.9f, .start = 0.5f, .reverse = true }, 96000.0 },
        { { .end = 0.3f, .reverse = true }, rate },
    };

    for (const auto& [shaping, irRate] : cases)
    {
        const auto shaped = shape (ir, shaping, irRate);
        const auto origin = findOrigin (length, irRate, rate, shaping);
        const auto held = vortan::PreparedResponse { shaped, rate, 1.0, origin };
        const auto [first, last] = std::pair (origin.window.getStart(), origin.window.getEnd());
        // The scale counts shaped samples per loaded one. Its sign is dropped because only the
        // size matters for undoing the level, in a reversed response too.
        const auto samplesPerLoaded = std::abs (origin.scale);

        SCOPED_TRACE (testing::Message() << "from " << first << " to " << last << ", scaled by " << origin.scale);
        EXPECT_EQ (origin.loadedLength, length);
        // A reversed response puts the window's first position after its last, so between() sorts
        // the two before the length is taken.
        EXPECT_EQ (juce::Range<int>::between (held.findPosition (first), held.findPosition (last)).getLength(),
                   shaped.getNumSamples())
            << "the window's ends take in everything";
        // Positions outside the window are held at its nearer end.
        EXPECT_EQ (held.findPosition (0), held.findPosition (first));
        EXPECT_EQ (held.findPosition (length), held.findPosition (last));

        // Each sample holds its own index, scaled with the speed, and interpolation keeps a straight line straight.
        for (const auto position : { first + (last - first) / 4, (first + last) / 2, last - (last - first) / 4 })
            EXPECT_NEAR (shaped.getSample (0, held.findPosition (position)) * samplesPerLoaded, position,
                         std::max (1.0, 1.0 / samplesPerLoaded))
                << position;
    }
}

TEST (ResponseShaping, CropsThenReversesThenFadesThenScales)
{
    const auto shaped = shape (countingResponse (1000), { .gain = 3.0f,
                                                          .start = 0.5f,
                                                          .fadeIn = 0.4f,
                                                          .fadeInCurve = 0.25f,
                                                          .fadeOut = 0.8f,
                                                          .reverse = true,
                                                          .phaseInvert = true });

    // The crop keeps loaded samples 500 to 999 and the reversal puts 999 first, so index i holds
    // 999 - i. The fade-in covers 0.4 of the 500 samples, so index 100 is halfway up its curve,
    // 300 lies between the fades, and 449 is about halfway through the fade-out that starts at
    // 400. The factor -3 joins the gain and the inverted phase.
    const std::pair<int, double> expectedGains[] { { 0, 0.0 },
                                                   { 100, std::pow (10.0, -43.0 / 20) },
                                                   { 300, 1.0 },
                                                   { 449, std::pow (10.0, -6.0 / 20) },
                                                   { 499, 0.0 } };

    for (const auto& [index, gain] : expectedGains)
        EXPECT_NEAR (shaped.getSample (0, index), -3.0 * (999 - index) * gain, 1.0e-3) << index;
}

TEST (ResponseShaping, FiltersEveryChannelWithTheChosenType)
{
    constexpr double cutoff = 1000.0, hertz = 1500.0, damping = 0.5;
    // A digital filter made by the bilinear transform follows its analogue model at the tangent of
    // the frequency, so the ratio is about 1.503 here and not 1.5.
    const auto w = std::tan (std::numbers::pi * hertz / rate) / std::tan (std::numbers::pi * cutoff / rate);
    const double numerators[] { 1.0, w * w, damping * w, std::abs (1.0 - w * w) }; // low, high, band, notch

    for (int type = 0; type < 8; ++type)
    {
        // Types come in pairs: type / 2 picks the numerator, and an odd type squares the gain as
        // two equal stages do. Type 5 is thus the band-pass, squared.
        const auto expected = std::pow (numerators[type / 2] / std::hypot (1.0 - w * w, damping * w), 1 + type % 2);

        for (const auto numChannels : { 1, 2 })
        {
            // Only the last channel is measured, which in stereo shows a filter that stopped after
            // the left one.
            const auto shaped =
                shape (test::impulse (numChannels, 4096), { .filter = { true, type, (float) cutoff, 0.75f } });
            EXPECT_NEAR (test::gainAt (test::channelOf (shaped, numChannels - 1), hertz, rate), expected, 1.0e-4)
                << type;
        }
    }
}

TEST (ResponseShaping, AutomaticGainFollowsTheLouderChannelWithinLimits)
{
    // The level of the four samples of each channel, and the gain.
    const std::tuple<float, float, double> cases[] { { 0.5f, 0.5f, 1.0 },   { 0.5f, 2.0f, 0.25 },
                                                     { 2.0f, 0.0f, 0.25 },  { 0.0f, 0.0f, 2.0 },
                                                     { 0.01f, 0.01f, 2.0 }, { 1.0e30f, 1.0f, 0.005 } };

    for (const auto& [left, right, expected] : cases)
    {
        Audio ir (2, 4);
        std::fill_n (ir.getWritePointer (0), 4, left);
        std::fill_n (ir.getWritePointer (1), 4, right);
        EXPECT_DOUBLE_EQ (findAutomaticGain (ir), expected);
    }
}
} // namespace
