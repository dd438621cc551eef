/*
 * Runs the same swelling noise through this compressor and through JUCE's, and expects the two to
 * agree to within -110 dB. JUCE's goes sample by sample and has the make-up gain multiplied in
 * afterwards, while ours gets it with each block, so the test covers the gain curve, the envelope
 * and its carrying over from block to block.
 */
#include "processor/dsp/Compressor.h"

#include "support/Signals.h"
#include "support/Test.h"

#include <juce_dsp/juce_dsp.h>

TEST (Compressor, SoundsAsJucesDoAboveAndBelowItsThreshold)
{
    constexpr double sampleRate = 48000.0;

    // The rows include the ends of the controls: an attack of 0 ms, and a ratio of 1, which must
    // leave the level alone even far above the threshold.
    const struct
    {
        float thresholdDb, ratio, attackMs, releaseMs, makeUpGain;
    } cases[] { { -20.0f, 4.0f, 1.0f, 100.0f, 1.0f },
                { -40.0f, 20.0f, 0.0f, 5.0f, 3.5f },
                { -6.0f, 1.5f, 50.0f, 1000.0f, 1.2f },
                { -60.0f, 1.0f, 10.0f, 50.0f, 1.0f } };

    // Noise that swells and fades by 60 dB, so that the envelope crosses each threshold, in blocks of uneven lengths.
    auto input = test::noise (2, 48000, 11, 0.9f);

    // The level starts at -60 dB, reaches 0 dB near sample 6283 and is down again at about 12566,
    // which makes almost four swells in all.
    for (int channel = 0; channel < 2; ++channel)
        for (int i = 0; i < input.getNumSamples(); ++i)
            input.setSample (channel, i,
                             input.getSample (channel, i)
                                 * juce::Decibels::decibelsToGain (-30.0f - 30.0f * std::cos (0.0005f * (float) i)));

    for (const auto& c : cases)
    {
        juce::dsp::Compressor<float> reference;
        reference.prepare ({ sampleRate, 512, 2 });
        reference.setThreshold (c.thresholdDb);
        reference.setRatio (c.ratio);
        reference.setAttack (c.attackMs);
        reference.setRelease (c.releaseMs);

        Compressor ours;
        ours.setThreshold (c.thresholdDb);
        ours.setRatio (c.ratio);
        ours.setAttack (c.attackMs);
        ours.setRelease (c.releaseMs);
        ours.prepare (sampleRate);

        auto expected = input, actual = input;

        for (int i = 0; i < expected.getNumSamples(); ++i)
            for (int channel = 0; channel < 2; ++channel)
                expected.setSample (channel, i,
                                    reference.processSample (channel, expected.getSample (channel, i)) * c.makeUpGain);

        for (int start = 0, turn = 0; start < actual.getNumSamples(); ++turn)
        {
            // The five lengths add up to 723 samples. After 66 rounds 282 samples are left, and
            // the minimum cuts the next block of 512 down to them.
            const auto length = std::min ((int[]) { 512, 3, 77, 1, 130 }[turn % 5], actual.getNumSamples() - start);
            ours.process (StereoBlock::of (actual, length, start), c.makeUpGain);
            start += length;
        }

        EXPECT_LT (test::residualDecibels (actual, expected), -110.0) << c.thresholdDb << " dB, " << c.ratio << ":1";
    }
}
