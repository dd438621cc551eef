#include "processor/dsp/PreDelayLine.h"

#include "processor/parameters/Units.h"

#include "support/Signals.h"
#include "support/Test.h"

TEST (PreDelayLine, DelaysBothChannelsByWholeSamplesAcrossBlocksAndTheLinesEnd)
{
    constexpr double sampleRate = 48000.0;
    const auto input = test::noise (2, 3 * (int) sampleRate, 4);

    // From none to more than a block, and to the longest, over enough blocks that the line wraps round.
    for (const auto delay : { 0, 1, 37, 300, 4800, (int) (units::longestPreDelaySeconds * sampleRate) })
    {
        SCOPED_TRACE (delay);

        PreDelayLine line;
        line.prepare (sampleRate);
        line.setDelaySeconds ((float) delay / (float) sampleRate);
        line.reset();

        auto output = input;

        for (int start = 0, block = 0; start < output.getNumSamples(); ++block)
        {
            // Now and then a block longer than the line holds beyond the longest delay.
            const auto length =
                std::min (block % 7 == 6 ? 12000 : 1 + 257 * (block % 5), output.getNumSamples() - start);
            line.process ({ std::span (output.getWritePointer (0) + start, (size_t) length),
                            std::span (output.getWritePointer (1) + start, (size_t) length) });
            start += length;
        }

        auto expected = test::silence (2, input.getNumSamples());

        for (int channel = 0; channel < 2; ++channel)
            expected.copyFrom (channel, delay, input, channel, 0, input.getNumSamples() - delay);

        EXPECT_TRUE (test::isIdentical (output, expected));
    }
}
