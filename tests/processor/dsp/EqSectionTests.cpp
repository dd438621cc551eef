/*
 * Compares equaliser sections with slower or plainer ways to the same sound. A swept peak is held
 * against one designed afresh at every sample, and bands processed together, or aimed in the
 * middle of a long block, against bands processed one by one or in short pieces. The last two
 * comparisons demand identical samples, so both sides must get the same targets at the same
 * positions. A final test sweeps the passes and only bounds the output.
 */
#include "processor/dsp/EqSection.h"

#include "support/Signals.h"
#include "support/Test.h"

#include <juce_dsp/juce_dsp.h>

namespace
{
/** The peak as it was designed before the glides turned a phasor: sine and cosine worked out at every sample. */
class ExactPeak
{
public:
    // The quality starts at its target and stays there. The frequency still needs a first call of
    // setFrequency() with snap, or it would glide in from its initial value.
    ExactPeak (double rate, float q, float gainDb)
        : sampleRate (rate), gainFactor (juce::Decibels::decibelsToGain ((double) gainDb))
    {
        frequency.reset (sampleRate);
        quality.reset (sampleRate);
        quality.setTarget (q);
        quality.snapToTarget();
    }

    void setFrequency (float hertz, bool snap)
    {
        // The upper limit is 20 kHz or 0.49 of the sample rate, whichever is lower: 10804.5 Hz at
        // 22050 Hz. A design at or above half the rate would not work.
        frequency.setTarget (std::clamp (hertz, 20.0f, std::min (20000.0f, 0.49f * (float) sampleRate)));

        if (snap)
            frequency.snapToTarget();
    }

    // Takes both channels at once because each call moves the glides on by one sample. A call per
    // channel would run them at twice the speed and give the channels different coefficients.
    std::pair<float, float> process (float left, float right)
    {
        const auto [b0, b1, b2, a0, a1, a2] = juce::dsp::IIR::ArrayCoefficients<double>::makePeakFilter (
            sampleRate, frequency.getNextValue(), quality.getNextValue(), gainFactor);

        // Dividing by a0 here lets the recursion below do without it.
        const auto filter = [&, b0 = b0 / a0, b1 = b1 / a0, b2 = b2 / a0, a1 = a1 / a0,
                             a2 = a2 / a0] (float sample, std::array<double, 2>& z)
        {
            const auto output = b0 * sample + z[0];
            // The new pair is built from the old z before it is assigned, so z[1] is still the
            // previous one when z[0] is worked out.
            z = { b1 * sample + z[1] - a1 * output, b2 * sample - a2 * output };
            return (float) output;
        };

        return { filter (left, state[0]), filter (right, state[1]) };
    }

private:
    double sampleRate;
    double gainFactor;
    LinearSmoother frequency, quality;
    // One pair of delayed values for each channel.
    std::array<std::array<double, 2>, 2> state {};
};

TEST (EqSection, APeakSweptByTheFastestLfoSoundsAsIfDesignedAfreshAtEverySample)
{
    struct Case
    {
        double sampleRate;
        float q, gainDb, lfoHz;
    };

    // An LFO of up to 50 Hz sweeps the whole range, about the middle, every 8 samples as the slot does.
    const Case cases[] {
        { 48000.0, 10.0f, 24.0f, 50.0f }, { 48000.0, 0.1f, -24.0f, 50.0f }, { 44100.0, 10.0f, -24.0f, 50.0f },
        { 96000.0, 10.0f, 24.0f, 50.0f }, { 22050.0, 10.0f, 24.0f, 50.0f }, { 48000.0, 1.0f, 6.0f, 0.3f },
        { 192000.0, 0.1f, 24.0f, 50.0f },
    };

    for (const auto& [rate, q, gainDb, lfoHz] : cases)
    {
        SCOPED_TRACE (testing::Message() << rate << " Hz, Q " << q << ", " << gainDb << " dB, LFO " << lfoHz << " Hz");

        EqSection section (EqSection::Type::peak);
        ExactPeak reference (rate, q, gainDb);
        section.prepare (rate);

        // The exponent runs from 0 to 1, so the sweep covers 20 Hz to 20 kHz evenly in octaves and
        // begins in the middle, at about 632 Hz.
        const auto sweep = [&] (int sample)
        {
            return 20.0f
                   * std::pow (
                       1000.0f,
                       0.5f + 0.5f * (float) std::sin (juce::MathConstants<double>::twoPi * lfoHz * sample / rate));
        };

        // Both start settled at the same frequency, so no first glide of one alone enters the
        // comparison.
        section.setTargets (sweep (0), q, gainDb);
        section.snapToTargets();
        reference.setFrequency (sweep (0), true);

        auto input = test::noise (2, (int) rate, 1);
        auto expected = input;

        for (int start = 0; start < input.getNumSamples(); start += 8)
        {
            section.setTargets (sweep (start), q, gainDb);
            reference.setFrequency (sweep (start), false);

            for (int i = start; i < start + 8; ++i)
            {
                const auto [left, right] = reference.process (input.getSample (0, i), input.getSample (1, i));
                expected.setSample (0, i, left);
                expected.setSample (1, i, right);
            }

            section.process (
                { std::span (input.getWritePointer (0) + start, 8), std::span (input.getWritePointer (1) + start, 8) });
        }

        EXPECT_LT (test::residualDecibels (input, expected), -100.0);
    }
}
} // namespace

TEST (EqSection, BandsInSeriesSoundExactlyAsEachInTurnWhileTheyGlideSettleAndLeave)
{
    using enum EqSection::Type;

    // Called once for each side of the comparison, so that both start from equal, settled bands.
    const auto makeBands = []
    {
        std::vector<EqSection> bands { EqSection (highPass), EqSection (peak), EqSection (peak), EqSection (peak),
                                       EqSection (lowPass) };

        for (auto& band : bands)
        {
            band.prepare (48000.0);
            band.setTargets (1000.0f, 2.0f, 6.0f);
            band.snapToTargets();
        }

        return bands;
    };

    // Each change starts glides that end, or bands that fade out, at other points of the blocks.
    const std::function<void (std::vector<EqSection>&, int)> changes[] {
        // The four rules repeat after 2, 3, 4 and 5 blocks, so their combination comes round only
        // every 60. A peak at 0 dB, a high-pass at 10 Hz and a low-pass at 20 kHz are the targets
        // at which a band leaves. The third band gets no change and stays settled throughout.
        [] (auto& bands, int block) { bands[1].setTargets (block % 2 ? 300.0f : 5000.0f, 0.7f, 12.0f); },
        [] (auto& bands, int block) { bands[3].setTargets (2000.0f, 4.0f, block % 3 == 1 ? 0.0f : -9.0f); },
        [] (auto& bands, int block) { bands[0].setTargets (block % 4 == 2 ? 10.0f : 80.0f, 1.0f, 0.0f); },
        [] (auto& bands, int block) { bands[4].setTargets (block % 5 == 3 ? 20000.0f : 9000.0f, 0.5f, 0.0f); },
    };

    auto together = makeBands(), oneByOne = makeBands();
    auto input = test::noise (2, 48000, 4), expected = input;
    // The block only points into the audio, so processing it changes the buffer in place.
    const auto blockOf = [] (test::Audio& audio, int start, int length)
    {
        return StereoBlock { std::span (audio.getWritePointer (0) + start, (size_t) length),
                             std::span (audio.getWritePointer (1) + start, (size_t) length) };
    };

    for (int start = 0, block = 0; start < input.getNumSamples(); ++block)
    {
        // The lengths go 37, 138, 239 and round again, so that glides end at ever different places
        // in a block.
        const auto length = std::min (37 + 101 * (block % 3), input.getNumSamples() - start);

        for (const auto& change : changes)
        {
            // Both sets take the change before either processes the block, which keeps their
            // glides in step.
            change (together, block);
            change (oneByOne, block);
        }

        EqSection::processInSeries (together, blockOf (input, start, length));

        for (auto& band : oneByOne)
            band.process (blockOf (expected, start, length));

        start += length;
    }

    // Minus infinity is the level of a difference of exactly zero. Even a deviation in the last
    // bit of one sample would fail here.
    EXPECT_EQ (test::residualDecibels (input, expected), -std::numeric_limits<double>::infinity());
}

TEST (EqSection, BandsAimedWithinALongStretchSoundExactlyAsAimedAndProcessedPieceByPiece)
{
    using enum EqSection::Type;

    // At these rates a band fades in or out within 8 and 10 samples: it leaves the path right at the end of a piece
    // or within one, and comes back a piece or two later, all within one stretch.
    for (const auto rate : { 800.0, 1000.0 })
    {
        SCOPED_TRACE (testing::Message() << rate << " Hz");

        const auto makeBands = [&]
        {
            std::vector<EqSection> bands { EqSection (highPass), EqSection (peak), EqSection (peak), EqSection (peak),
                                           EqSection (lowPass) };

            for (auto& band : bands)
            {
                band.prepare (rate);
                band.setTargets (80.0f, 2.0f, 6.0f);
                band.snapToTargets();
            }

            return bands;
        };

        // The k-th aim: one band swept on and on, two that come and go, one that leaves for longer now and then.
        const auto aim = [] (std::vector<EqSection>& bands, int k)
        {
            // Of every 11 aims, 4 in a row send the high-pass out of the path. The third band is
            // flat for one aim in 3 and the fourth for two in 5, while the low-pass keeps the
            // targets it was made with.
            bands[0].setTargets (k % 11 < 4 ? 10.0f : 80.0f, 1.0f, 0.0f);
            bands[1].setTargets (150.0f + 100.0f * (float) std::sin (k), 4.0f, 12.0f);
            bands[2].setTargets (200.0f, 1.0f, k % 3 == 0 ? 0.0f : 6.0f);
            bands[3].setTargets (60.0f, 8.0f, k % 5 < 2 ? 0.0f : -9.0f);
        };

        auto stretched = makeBands(), pieceByPiece = makeBands();
        auto input = test::noise (2, 4000, 5), expected = input;
        const auto blockOf = [] (test::Audio& audio, size_t start, size_t length)
        {
            return StereoBlock { std::span (audio.getWritePointer (0) + start, length),
                                 std::span (audio.getWritePointer (1) + start, length) };
        };

        // The two counters run on across all stretches. They number the aims of either side, so an
        // aim too many or too few in one stretch would shift all later targets and show up as a
        // difference.
        for (size_t start = 0, block = 0, aims = 0, pieces = 0; start < (size_t) input.getNumSamples(); ++block)
        {
            // 200 and 64 are whole multiples of 8, but 37 ends in a piece of 5 samples, and the
            // next stretch begins a new piece.
            const auto length =
                std::min ((size_t) std::array { 200, 64, 37 }[block % 3], (size_t) input.getNumSamples() - start);

            // The callback has to run before each piece of 8 samples is processed, just as the
            // loop below aims first and processes second.
            EqSection::processInSeries (stretched, blockOf (input, start, length), 8,
                                        [&] (size_t) { aim (stretched, (int) aims++); });

            for (size_t from = 0; from < length; from += 8)
            {
                aim (pieceByPiece, (int) pieces++);
                EqSection::processInSeries (pieceByPiece,
                                            blockOf (expected, start + from, std::min<size_t> (8, length - from)));
            }

            start += length;
        }

        EXPECT_EQ (test::residualDecibels (input, expected), -std::numeric_limits<double>::infinity());
    }
}

TEST (EqSection, AHighOrLowPassSweptToTheTopOfTheRangeStaysInBoundsAtEveryRate)
{
    using enum EqSection::Type;

    // Near half the sample rate the poles of either type come close to the unit circle, where a glide rings.
    for (const auto type : { highPass, lowPass })
    {
        for (const auto rate : { 22050.0, 32000.0, 44100.0 })
        {
            SCOPED_TRACE (testing::Message() << (type == highPass ? "high-pass" : "low-pass") << " at " << rate);

            EqSection section (type);
            section.prepare (rate);

            // An LFO of 3 Hz over the whole range, retargeted every 8 samples as the slot does.
            const auto sweep = [&] (int sample)
            {
                const auto x =
                    0.5f + 0.5f * (float) std::sin (juce::MathConstants<double>::twoPi * 3.0 * sample / rate);
                // The fourth power keeps the sweep low for most of the time: halfway up, x = 0.5
                // gives about 1269 Hz. At the top it asks for 20 kHz, beyond half of both 22050
                // and 32000 Hz, so the section has to limit the frequency itself.
                return 20.0f + 19980.0f * juce::square (x * x);
            };

            auto audio = test::noise (2, (int) rate * 2, 1, 0.1f);

            // Only whole groups of 8 are processed. At 22050 Hz the last 4 samples stay as they
            // came in, and at the input's level they cannot upset the peak check.
            for (int start = 0; start + 8 <= audio.getNumSamples(); start += 8)
            {
                section.setTargets (sweep (start), 0.71f, 0.0f);
                section.process ({ std::span (audio.getWritePointer (0) + start, 8),
                                   std::span (audio.getWritePointer (1) + start, 8) });
            }

            // A flat Q does not raise any frequency, so only a glide's transients could take it past the input.
            EXPECT_LT (audio.getMagnitude (0, audio.getNumSamples()), 0.25f);
        }
    }
}
