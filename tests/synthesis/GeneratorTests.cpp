/*
 * Checks the impulse response generator at three levels: the value ranges and unit texts, the
 * synthesiser's audio, and the background thread that reuses parts between runs. Tests lay changes
 * over default values, render them and compare the samples with lengths, filter gains or noise
 * worked out independently. Because a seed gives repeatable output, responses can be compared bit
 * by bit, or the level of a plain tail subtracted to isolate one setting. The thread tests take
 * the synchronous result as their reference.
 */
#include "support/Signals.h"
#include "support/Test.h"
#include "synthesis/generator/GeneratorParameters.h"
#include "synthesis/generator/IRGeneratorThread.h"
#include "synthesis/generator/RoomEqualisation.h"

#include <complex>

namespace
{
using Value = GeneratorValue;
using Changes = std::initializer_list<std::pair<Value, double>>;

constexpr double sampleRate = 44100.0;

// Lays the changes over a base, which is the default values unless another set, such as plainTail,
// is passed to build on.
IRGeneratorSnapshot valuesWith (Changes changes, IRGeneratorSnapshot values = {})
{
    for (const auto& [which, value] : changes)
        values.set (which, value);

    return values;
}

test::Audio generate (const IRGeneratorSnapshot& values)
{
    return IRSynthesiser().generateImpulseResponse (GeneratorSettings (values), {}).value();
}

/** The mean power over a third of an octave, in decibels. */
double levelAt (std::span<const float> samples, double hertz)
{
    constexpr int steps = 24;
    auto sum = 0.0;

    // Averages the squared gain at 24 points, from about 891 to 1112 Hz for 1000 Hz. Noise varies
    // too much from one frequency to the next for a single point to be reliable.
    for (int step = 0; step < steps; ++step)
        sum += juce::square (test::gainAt (samples, hertz * std::exp2 ((step - 12) / 72.0), sampleRate));

    return 10.0 * std::log10 (sum / steps);
}

/** What a pair of integrators in trapezoidal form does to one frequency, by the bilinear transform. */
double twoPoleGain (bool isHighPass, double hertz, double cutoff, double resonance)
{
    const auto warp = [] (double f) { return std::tan (juce::MathConstants<double>::pi * f / sampleRate); };
    const std::complex<double> s (0.0, warp (hertz) / warp (cutoff));
    // At the cutoff s is i, so the gain is 1 / (2 (1 - resonance)): about 0.505 for a resonance of
    // 0.01 and 0.98 for 0.49.
    return std::abs ((isHighPass ? s * s : 1.0) / (s * s + 2.0 * (1.0 - resonance) * s + 1.0));
}

/** A dense tail of a quarter of a second, alone and with nothing done to it. */
const auto plainTail = valuesWith ({ { Value::erLength, 0.0 },
                                     { Value::tailLength, 0.2 },
                                     { Value::tailFadeOut, 1.0 },
                                     { Value::tailFilterSweep, 0.0 } });

class GeneratorThreadTest : public testing::Test
{
protected:
    // Marks one value as changed and runs the thread to its end. Values and thread persist between
    // calls, so a run can reuse parts of the previous one. Passing a value's current setting marks
    // it without changing it.
    test::Audio runAfter (Value which, double value)
    {
        values.set (which, value);
        thread.markChanged (which);

        test::Audio result;
        thread.start (values, [&] (const test::Audio& response, double) { result = response; });
        EXPECT_TRUE (test::waitUntil ([&] { return ! thread.isRunning(); }));
        // The callback writes to a local variable, so the run must be over before this returns,
        // even if the wait gave up.
        thread.stop();
        return result;
    }

    IRGeneratorSnapshot values;
    IRGeneratorThread thread;
};
} // namespace

TEST (GeneratorValues, AreHeldToTheirRangesAndKeepEverySeed)
{
    struct Case
    {
        Value which;
        double given, held;
    };

    // NaN falls back to the default length, a seed loses its fraction, and a switch at 0.25 counts
    // as on. As a float, 99999999 would become 100000000, so seeds need more precision.
    for (const auto& [which, given, held] :
         { Case { Value::roomEq, 8.0, 1.0 }, Case { Value::erGain, -2.0, 0.0 }, Case { Value::tailLength, NAN, 0.34f },
           Case { Value::seed, 99999999.0, 99999999.0 }, Case { Value::seed, 1.0e30, 99999999.0 },
           Case { Value::seed, 7.9, 7.0 }, Case { Value::autoGenerate, 0.25, 1.0 } })
        EXPECT_EQ (valuesWith ({ { which, given } }).get (which), held) << given;
}

TEST (GeneratorParameters, ShowAndReadTheirUnits)
{
    struct Case
    {
        Value which;
        float knob;
        const char* text;
    };

    const GeneratorParameters parameters;

    for (const auto& [which, knob, text] :
         { Case { Value::erLength, 0.1f, "50.0ms" }, Case { Value::erGain, 0.5f, "-12.0 dB" },
           Case { Value::erGap, 0.75f, "150%" }, Case { Value::tailLength, 0.2f, "0.24sec" },
           Case { Value::tailLength, 1.0f, "30.0sec" }, Case { Value::tailFadeOutCurve, 0.5f, "50%" },
           Case { Value::topCut, 0.0f, "1.0kHz" }, Case { Value::bassCut, 0.5f, "31Hz" },
           Case { Value::roomEq, 0.875f, "Tunnel" }, Case { Value::roomEq, 1.0f, "None" },
           Case { Value::tailFilterSweep, 1.0f, "on" }, Case { Value::tailFreqEnd, 0.88f, "6.1kHz" },
           Case { Value::tailFilterType, 1.0f, "Notch 4-pole" } })
    {
        EXPECT_EQ (parameters[which].getText (knob, 50), text);
        // The text is rounded, so reading it back is inexact: 1000^0.5 = 31.6 Hz shows as 31Hz,
        // which reads as 0.497, within 0.004 of 0.5.
        EXPECT_NEAR (parameters[which].getValueForText (text), knob, 0.004f) << text;
    }
}

TEST (Generator, HasTheLengthOfItsParts)
{
    struct Case
    {
        IRGeneratorSnapshot values;
        int channels, length;
    };

    // At 44100 Hz the default parts are 4410 and 51999 samples. The last case has 22050 for half a
    // second of early part, 44100 for a gap of twice that, and 165375 for a tail of 30 × 0.5³ =
    // 3.75 s.
    for (const auto& [values, channels, length] :
         { Case { {}, 2, 56409 }, Case { valuesWith ({ { Value::stereo, 0.0 } }), 1, 56409 },
           Case { valuesWith ({ { Value::erLength, 0.0 } }), 2, 51999 },
           Case { valuesWith ({ { Value::tailLength, 0.0 } }), 2, 4410 },
           Case { valuesWith ({ { Value::tailLength, 0.5 }, { Value::erLength, 1.0 }, { Value::erGap, 1.0 } }), 2,
                  44100 + 165375 + 22050 } })
    {
        const auto response = generate (values);
        EXPECT_EQ (response.getNumChannels(), channels);
        EXPECT_EQ (response.getNumSamples(), length);
    }

    const GeneratorSettings nothing (valuesWith ({ { Value::erLength, 0.0 }, { Value::tailLength, 0.0 } }));
    EXPECT_FALSE (IRSynthesiser().generateImpulseResponse (nothing, {}));
}

TEST (Generator, ASeedAlwaysGivesTheSameImpulses)
{
    const auto response = generate ({});
    const auto left = test::channelOf (response, 0);

    // The top cut makes each impulse ring for a few samples.
    std::vector<size_t> onsets;

    for (size_t i = 0; i < 1100; ++i)
        if (std::abs (left[i]) > 0.005f && (onsets.empty() || i > onsets.back() + 100))
            onsets.push_back (i);

    // These positions pin down the random sequence of the default seed. Drawing the numbers in
    // another order would change what existing settings sound like.
    EXPECT_EQ (onsets, (std::vector<size_t> { 0, 358, 667, 1047 }));
    EXPECT_TRUE (test::isIdentical (response, generate ({})));
    // As floats both seeds would round to 100000000 and give the same response.
    EXPECT_FALSE (test::isIdentical (generate (valuesWith ({ { Value::seed, 99999998.0 } })),
                                     generate (valuesWith ({ { Value::seed, 99999999.0 } }))));
}

TEST (Generator, ATailIsItsSeedsNoiseThroughTheChosenFilters)
{
    struct Case
    {
        IRGeneratorSnapshot values;
        std::function<double (double)> gain;
    };

    const auto cuts = [] (double hertz, double bass = 1.0, double top = 20000.0)
    { return twoPoleGain (true, hertz, bass, 0.01) * twoPoleGain (false, hertz, top, 0.01); };

    // Both ends of the sweep are at the fourth root of 20000, cubed.
    const auto steadySweep = [] (int type)
    {
        // The sweep frequency is 20000 to the power of the value, so 0.75 gives 1681.8 Hz. Equal
        // ends hold the filter still, which lets one fixed gain describe the whole tail. The types
        // are numbered in sevenths, from 0 to 7.
        return valuesWith ({ { Value::tailFilterSweep, 1.0 },
                             { Value::tailFreqStart, 0.75 },
                             { Value::tailFreqEnd, 0.75 },
                             { Value::tailResonance, 0.5 },
                             { Value::tailFilterType, type / 7.0 } },
                           plainTail);
    };

    // The second case has its cuts at 1000^1.0 = 1000 Hz and 1000 × 20^0.5 = 4472.1 Hz. The last
    // one squares the gain because its filter has four poles.
    const Case cases[] {
        { plainTail, cuts },
        { valuesWith ({ { Value::bassCut, 1.0 }, { Value::topCut, 0.5 } }, plainTail),
          [&] (double f) { return cuts (f, 1000.0, 4472.1); } },
        { steadySweep (0), [&] (double f) { return cuts (f) * twoPoleGain (false, f, 1681.8, 0.49); } },
        { steadySweep (3), [&] (double f) { return cuts (f) * juce::square (twoPoleGain (true, f, 1681.8, 0.49)); } },
    };

    // The right channel continues the left one's sequence.
    constexpr size_t length = 10584;
    // A tail length of 0.2 is 30 × 0.2³ = 0.24 s, or 10584 samples; twice that many numbers cover
    // both channels.
    std::vector<float> noise (2 * length);
    std::ranges::generate (noise,
                           [random = juce::Random (42)]() mutable { return 0.49f * (random.nextFloat() - 0.5f); });

    for (const auto& [values, gain] : cases)
    {
        const auto response = generate (values);
        ASSERT_EQ (response.getNumSamples(), int (length));

        // Subtracting the level of the same noise cancels its random unevenness and leaves the
        // gain of the filters.
        for (const auto hertz : { 1000.0, 2000.0, 5000.0 })
            EXPECT_NEAR (levelAt (test::channelOf (response, 1), hertz)
                             - levelAt (std::span (noise).last (length), hertz),
                         20.0 * std::log10 (gain (hertz)), 1.0)
                << hertz;
    }
}

TEST (Generator, TheSweepAndTheFadesShapeTheTailOverTime)
{
    const auto plain = generate (plainTail);

    // The change of level in one tenth of the tail.
    const auto change = [&] (Changes changes, size_t tenth, double hertz)
    {
        // A tenth is 1058 of the 10584 samples. The span points into the audio passed in, so a
        // temporary will do only while the span is used within the same expression.
        const auto part = [&] (const test::Audio& audio)
        { return test::channelOf (audio, 0).subspan (tenth * 1058, 1058); };
        return levelAt (part (generate (valuesWith (changes, plainTail))), hertz) - levelAt (part (plain), hertz);
    };

    // The sweep ends at 20000^0.65, about 625 Hz, so 4000 Hz is cut hard in the last tenth but
    // hardly in the first.
    const Changes falling { { Value::tailFilterSweep, 1.0 }, { Value::tailFreqEnd, 0.65 } };
    EXPECT_GT (change (falling, 0, 4000.0), -1.5);
    EXPECT_LT (change (falling, 9, 4000.0), -20.0);

    // A fade-out of 0.5 begins halfway. The fifth tenth is untouched, and the eighth lies round 75
    // %, halfway through the fade, where a gain of 0.5 is -6 dB. The fade-in mirrors this round 25
    // %, and its curve of 0.2 bends that point far lower.
    EXPECT_NEAR (change ({ { Value::tailFadeOut, 0.5 } }, 4, 4000.0), 0.0, 0.01);
    EXPECT_NEAR (change ({ { Value::tailFadeOut, 0.5 } }, 7, 4000.0), -6.0, 1.0);
    EXPECT_NEAR (change ({ { Value::tailFadeIn, 0.5 } }, 2, 4000.0), -6.0, 1.0);
    EXPECT_LT (change ({ { Value::tailFadeIn, 0.5 }, { Value::tailFadeInCurve, 0.2 } }, 2, 4000.0), -30.0);
}

TEST (Generator, ScalesALoudResultDownInsteadOfClippingIt)
{
    const auto response = generate (
        valuesWith ({ { Value::tailGain, 1.0 }, { Value::tailResonance, 1.0 }, { Value::tailFilterType, 1.0 / 7.0 } }));

    const auto isAtFullScale = [] (float sample) { return std::abs (sample) > 0.99999f; };

    EXPECT_FLOAT_EQ (response.getMagnitude (0, response.getNumSamples()), 1.0f);
    // Clipping would leave many samples at full scale; scaling leaves just the peak.
    EXPECT_LE (std::ranges::count_if (test::channelOf (response, 0), isAtFullScale), 1);
}

TEST (Generator, AStoppedRunGivesNothingAndSpoilsNoLaterOne)
{
    const GeneratorSettings settings (valuesWith ({ { Value::roomEq, 0.0 } }, plainTail));
    auto totalChecks = 0;
    // Never asks to stop, since the count stays above zero; it just learns how many checks a full
    // run makes.
    const auto whole = IRSynthesiser().generateImpulseResponse (settings, { [&] { return ++totalChecks < 0; } });

    for (const auto allowedChecks : { 0, totalChecks / 2, totalChecks - 3, totalChecks - 1 })
    {
        IRSynthesiser synthesiser;
        auto checks = 0;

        // The limits stop the run at its first check, midway, near the end and at the very last
        // check. The same synthesiser then runs again, so anything left half made would show.
        EXPECT_FALSE (synthesiser.generateImpulseResponse (settings, { [&] { return ++checks > allowedChecks; } }));
        EXPECT_TRUE (test::isIdentical (synthesiser.generateImpulseResponse (settings, {}).value(), whole.value()));
    }
}

TEST (RoomEqualisation, EachRoomIsADistinctColourNearUnityGain)
{
    std::vector<std::vector<double>> colours;

    for (const auto& room : roomEqualisations)
    {
        SCOPED_TRACE (room.name);

        // The impulse lies just before the end of a block.
        auto response = test::silence (2, 5000);
        response.setSample (0, 2000, 1.0f);
        response.setSample (1, 2000, 1.0f);
        applyRoomEqualisation (room, response, sampleRate, [] { return false; });

        std::vector<double> colour;

        for (const auto hertz : { 100.0, 200.0, 400.0, 800.0, 1600.0, 3200.0, 6400.0, 12800.0 })
            colour.push_back (levelAt (test::channelOf (response, 0), hertz));

        // Nothing may sound before the impulse. A block that wrapped its tail round to its start
        // would put sound here.
        EXPECT_LT (response.getMagnitude (0, 2000), 1.0e-5f);
        EXPECT_FALSE (std::ranges::equal (test::channelOf (response, 0), test::channelOf (response, 1)));
        EXPECT_NEAR (std::ranges::max (colour), 3.0, 4.0);
        EXPECT_GT (std::ranges::min (colour), -15.0);

        for (const auto& other : colours)
            EXPECT_FALSE (
                std::ranges::equal (colour, other, [] (double a, double b) { return std::abs (a - b) < 2.0; }));

        colours.push_back (colour);
    }
}

TEST (RoomEqualisation, TheChoiceSelectsTheRoomInMonoToo)
{
    const auto mono = valuesWith ({ { Value::stereo, 0.0 } }, plainTail);
    auto expected = generate (mono);
    applyRoomEqualisation (roomEqualisations.back(), expected, sampleRate, [] { return false; });

    // The choices are in eighths, with the last room at 7/8 and no room at 8/8.
    EXPECT_LT (test::residualDecibels (generate (valuesWith ({ { Value::roomEq, 7.0 / 8.0 } }, mono)), expected),
               -70.0);
}

TEST_F (GeneratorThreadTest, ARunWorksFromTheValuesAtItsStart)
{
    const auto expected = generate (values);
    test::Audio result;
    thread.start (values, [&] (const test::Audio& response, double) { result = response; });

    // The run must finish with the old values, and a mark set while it is going must survive until
    // the next run, whose result is mono.
    values.set (Value::stereo, 0.0);
    thread.markChanged (Value::stereo);

    ASSERT_TRUE (test::waitUntil ([&] { return ! thread.isRunning(); }));
    thread.stop();
    EXPECT_TRUE (test::isIdentical (result, expected));

    // The next run takes the change up.
    const auto next = runAfter (Value::topCut, 1.0);
    EXPECT_TRUE (test::isIdentical (next, generate (values)));
}

TEST_F (GeneratorThreadTest, GeneratesOnlyThePartsThatAChangeConcerns)
{
    const auto first = runAfter (Value::seed, 7.0);
    EXPECT_TRUE (test::isIdentical (first, generate (values)));
    EXPECT_EQ (thread.getProgress(), 1.0);

    // The cuts make neither part anew.
    EXPECT_FALSE (test::isIdentical (runAfter (Value::topCut, 0.5), first));
    EXPECT_TRUE (test::isIdentical (runAfter (Value::topCut, 1.0), first));

    // A tail that is generated alone draws from the seed itself, and leaves the early part as it was.
    for (const auto tailValue : { Value::tailFadeOutCurve, Value::tailResonance })
    {
        // Marks the value without changing it. In a full run the tail draws its numbers after the
        // early part, so one made alone differs even with the same values. The 2205 samples
        // compared are half of the early part.
        const auto second = runAfter (tailValue, values.get (tailValue));
        EXPECT_TRUE (
            std::ranges::equal (test::channelOf (second, 1).first (2205), test::channelOf (first, 1).first (2205)));
        EXPECT_FALSE (test::isIdentical (second, first));
        // A stereo mark makes both parts anew and so restores the sequence of a full run.
        EXPECT_TRUE (test::isIdentical (runAfter (Value::stereo, 1.0), first));
    }

    const auto quieter = runAfter (Value::erGain, 0.0);
    EXPECT_TRUE (test::isIdentical (quieter, generate (values)));
    // The first sample is an early impulse, so its ratio shows the gain alone, here a third.
    EXPECT_NEAR (quieter.getSample (0, 0) / first.getSample (0, 0), 0.5 / 1.5, 1.0e-5);

    EXPECT_EQ (runAfter (Value::stereo, 0.0).getNumChannels(), 1);
}
