/*
 * Compares partitioned convolution with direct convolution, first for two building blocks and then
 * for the whole convolver with its background thread. Many tests feed noise in calls that cut
 * across block borders and demand a residual below -120 dB. Where timing matters, calls are paced
 * so that the thread is on time, late, asleep or gone, and the result has to stay the same. The
 * last tests cover resets, resting in silence and responses with a quiet end.
 */
#include "engine/Convolver.h"
#include "engine/SpreadConvolver.h"

#include "support/Signals.h"
#include "support/Test.h"

#include <thread>

namespace
{
using namespace vortan;

// An error of one millionth of the expected signal's level.
constexpr auto exactDecibels = -120.0;

/** A convolver with a thread of its own for its tail. */
class ThreadedConvolver
{
public:
    ThreadedConvolver (size_t headBlockSize, size_t tailBlockSize, std::span<const float> ir, double blockPhase = 0.0)
        : convolver (headBlockSize, tailBlockSize, ir, blockPhase)
    {}

    void process (const float* input, float* output, size_t numSamples) noexcept
    {
        convolver.process (input, output, numSamples);
    }

    void reset() noexcept { convolver.reset(); }
    bool isResting() const noexcept { return convolver.isResting(); }

private:
    Convolver convolver;
    // Declared after the convolver it points to, so it starts later and is destroyed first, and
    // never works on a convolver that is gone.
    ConvolverBackgroundThread thread { &convolver };
};

/** Feeds the input in calls whose lengths go round the list. */
template <typename AnyConvolver>
std::vector<float> render (AnyConvolver& convolver, std::span<const float> input, const std::vector<size_t>& calls)
{
    // Filled with ones, so that a sample which a convolver leaves unwritten, or adds to, shows up
    // as an error.
    std::vector<float> output (input.size(), 1.0f);

    for (size_t done = 0, call = 0; done < input.size(); ++call)
    {
        // A length of zero is allowed, but the list needs at least one that is not, or the loop
        // would not end.
        const auto length = std::min (calls[call % calls.size()], input.size() - done);
        convolver.process (&input[done], &output[done], length);
        done += length;
    }

    return output;
}

/** Noise with so many zeros between its samples that direct convolution stays affordable. */
test::Audio sparseNoise (int length, int irLength)
{
    auto input = test::noise (1, length, 2);
    // Keeps about 1.0e8 / irLength samples, so direct convolution costs about 1.0e8 products. For
    // 550000 samples and a response of 480000 the density is 0.00038, which leaves some 208
    // samples; for short signals it exceeds 1 and nothing is removed. The cast matters, as the
    // product of such lengths does not fit an int.
    const auto density = 1.0e8 / ((double) length * irLength);
    juce::Random random (3);

    for (int i = 1; i < length; ++i)
        if (random.nextDouble() > density)
            input.setSample (0, i, 0.0f);

    return input;
}

TEST (SingleConvolver, EqualsDirectConvolutionWithEveryKernelSet)
{
    const auto ir = test::noise (1, 1500, 1);
    const auto input = test::noise (1, 5000, 2);
    const auto expected = test::convolve (test::channelOf (input, 0), test::channelOf (ir, 0));

    for (const auto* kernelSet : kernels::getSupportedSets())
    {
        // The 1500 samples make 94 partitions at 16 and a single one at 2048, which is longer than
        // the response.
        for (const size_t blockSize : { 16, 64, 256, 512, 1024, 2048 })
        {
            SingleConvolver convolver (blockSize, test::channelOf (ir, 0), *kernelSet);
            // The first two lengths complete one block between them, then come an empty call and a
            // whole block. The last spans several blocks and leaves the next round 5 samples out
            // of step.
            const auto output =
                render (convolver, test::channelOf (input, 0), { 1, blockSize - 1, 0, blockSize, 3 * blockSize + 5 });
            EXPECT_LT (test::residualDecibels (output, expected), exactDecibels)
                << kernelSet->name << ", " << blockSize;
        }
    }
}

TEST (SpreadConvolver, EqualsDirectConvolutionTwoBlocksLateWithEveryKernelSet)
{
    const auto ir = test::noise (1, 3000, 1);
    const auto input = test::noise (1, 12000, 2);

    for (const auto* kernelSet : kernels::getSupportedSets())
    {
        for (const size_t blockSize : { 16, 64, 512, 2048 })
        {
            // Two blocks of zeros in front make the reference as late as the convolver is: 32
            // samples for blocks of 16.
            std::vector<float> lateIR (2 * blockSize, 0.0f);
            lateIR.insert (lateIR.end(), ir.getReadPointer (0), ir.getReadPointer (0) + ir.getNumSamples());

            SpreadConvolver convolver (blockSize, test::channelOf (ir, 0), blockSize / 3, *kernelSet);
            // Starts from zeros, unlike the buffer in render(), so the comparison also holds for a
            // process() that adds to its output.
            std::vector<float> output (input.getNumSamples(), 0.0f);
            const size_t calls[] { 1, blockSize - 1, blockSize, 3 * blockSize + 5, 7 };

            for (size_t done = 0, call = 0; done < output.size(); ++call)
            {
                const auto length = std::min (calls[call % std::size (calls)], output.size() - done);
                convolver.process (input.getReadPointer (0, (int) done), &output[done], length);
                done += length;
            }

            EXPECT_LT (test::residualDecibels (output, test::convolve (test::channelOf (input, 0), lateIR)),
                       exactDecibels)
                << kernelSet->name << ", " << blockSize;
        }
    }
}

TEST (Convolver, EqualsDirectConvolutionHoweverTheInputIsCut)
{
    struct Case
    {
        int irLength;
        size_t headBlock, tailBlock;
        std::vector<size_t> calls;
        double blockPhase = 0.0;
    };

    // Borders in the layout are tried from both sides: with a head of 64, 2048 is 32 head blocks,
    // and 24576 is three tail blocks of 8192. Calls range from single samples to more than a tail
    // block, and lengths such as 7 or 63 fall out of step with the blocks.
    const Case cases[] {
        { 1, 0, 8192, { 1 } },
        { 2, 1, 8192, { 7 } },
        { 700, 1, 2, { 1, 2, 3 } },
        { 20000, 1, 8192, { 1 } },
        { 20000, 3, 5000, { 3 } },
        { 2048, 64, 8192, { 64 } },  // the longest head without a first tail
        { 2049, 64, 8192, { 63 } },  // the shortest first tail
        { 24576, 64, 8192, { 64 } }, // the longest response without a tail
        { 24577, 64, 8192, { 1, 63, 64, 8195 } },
        { 48000, 256, 512, { 256 } },
        { 48000, 256, 8192, { 256, 100, 3000 }, 0.6 }, // a middle stage to the end, and no tail
        { 144000, 441, 8192, { 441 } },
        { 144000, 1024, 8192, { 1024, 17, 1000, 3 } },
        { 480000, 256, 8192, { 256 } },
        { 480000, 256, 8192, { 256, 100 }, 0.3 },
        { 100000, 64, 2048, { 64, 1, 2047 }, 0.999 },
        { 480000, 16384, 32768, { 16384, 5000, 12345 } },
        { 1440000, 1024, 8192, { 1024 } }, // 30 s, whose thread takes the later part in blocks of 32768
    };

    for (const auto& [irLength, headBlock, tailBlock, calls, blockPhase] : cases)
    {
        // The response does not decay, so that a fault near its end is as loud as any other.
        const auto ir = test::noise (1, irLength, 1);
        // Longer than the response by 70000 samples, so that its end is heard for a long stretch
        // too.
        const auto input = sparseNoise (irLength + 70000, irLength);

        ThreadedConvolver convolver (headBlock, tailBlock, test::channelOf (ir, 0), blockPhase);
        const auto output = render (convolver, test::channelOf (input, 0), calls);
        const auto expected = test::convolve (test::channelOf (input, 0), test::channelOf (ir, 0));

        EXPECT_LT (test::residualDecibels (output, expected), exactDecibels)
            << irLength << " in blocks of " << headBlock;
    }
}

/** Shows whether a layout has a stage for the background thread. */
class Layout final : public DoubleConvolver
{
public:
    using DoubleConvolver::DoubleConvolver;
    using DoubleConvolver::getBackgroundBlockSize;
};

TEST (Convolver, StaysExactWhetherItsThreadFindsTheTailOnTimeLateOrAsleep)
{
    struct Case
    {
        size_t callLength, tailBlock;
        int irLength;
    };

    // A short tail, which process() convolves itself when the thread is late, one that it waits for, and one that
    // the thread convolves in longer blocks too.
    const Case cases[] { { 16, 512, 20000 }, { 64, 4096, 60000 }, { 16, 128, 20000 } };

    for (const auto& [callLength, tailBlock, irLength] : cases)
    {
        const auto ir = test::noise (1, irLength, 1);
        const auto input = sparseNoise (irLength + 30000, irLength);
        // Rounded down to whole calls, as the pause below is found by comparing done with 2 *
        // third. For 50000 samples in calls of 16 this gives 16656.
        const auto third = (size_t) input.getNumSamples() / 3 / callLength * callLength;
        // Without a stage for the thread the test would prove nothing about it, so the layout is
        // checked first.
        ASSERT_EQ (Layout (callLength, tailBlock, test::channelOf (ir, 0)).getBackgroundBlockSize(), tailBlock);

        // Two convolvers that hand over half a block apart, as a pair's do, share the thread.
        Convolver first (callLength, tailBlock, test::channelOf (ir, 0)),
            second (callLength, tailBlock, test::channelOf (ir, 0), 0.5);
        // Declared after both convolvers, so it ends before they do.
        const ConvolverBackgroundThread thread { &first, &second };
        std::vector<float> firstOutput (input.getNumSamples(), 1.0f), secondOutput (firstOutput);

        // Steady calls, whose pace its thread learns; calls that come faster than it expects, so that it looks too
        // late; a pause, after which it sleeps until woken, and more calls as fast.
        for (size_t done = 0; done < firstOutput.size(); done += callLength)
        {
            // 20 microseconds before each call in the first third, then none, except for a single
            // pause of 0.2 s where the last third begins.
            const auto pause = done < third ? 20 : done == 2 * third ? 200000 : 0;
            const auto length = std::min (callLength, firstOutput.size() - done);
            std::this_thread::sleep_for (std::chrono::microseconds (pause));
            first.process (input.getReadPointer (0, (int) done), &firstOutput[done], length);
            second.process (input.getReadPointer (0, (int) done), &secondOutput[done], length);
        }

        // One reference serves both convolvers: the block phase may shift when work is done, but
        // not what is heard.
        const auto expected = test::convolve (test::channelOf (input, 0), test::channelOf (ir, 0));
        EXPECT_LT (test::residualDecibels (firstOutput, expected), exactDecibels) << tailBlock;
        EXPECT_LT (test::residualDecibels (secondOutput, expected), exactDecibels) << tailBlock;
    }
}

TEST (Convolver, StaysExactWhenItsThreadStopsBetweenCalls)
{
    const auto ir = test::noise (1, 60000, 1);
    const auto input = sparseNoise (90112, 60000);
    ASSERT_EQ (Layout (64, 4096, test::channelOf (ir, 0)).getBackgroundBlockSize(), 4096);

    Convolver convolver (64, 4096, test::channelOf (ir, 0));
    // Optional, so that the thread can be ended part of the way through while the convolver goes
    // on.
    auto thread = std::make_optional<ConvolverBackgroundThread> (std::initializer_list<Convolver*> { &convolver });
    std::vector<float> output (input.getNumSamples(), 1.0f);

    // At a steady pace, which it has learnt: stopped right after a hand-over, while it sleeps until it looks for that
    // block, which is then computed in place, as all after it are.
    for (size_t done = 0; done < output.size(); done += 64)
    {
        // 49152 samples are exactly 768 calls and 12 tail blocks, so the call just before this has
        // completed a block. Ten more blocks follow without the thread.
        if (done == 12 * 4096)
            thread.reset();
        else if (thread)
            std::this_thread::sleep_for (std::chrono::microseconds (20));

        convolver.process (input.getReadPointer (0, (int) done), &output[done], 64);
    }

    EXPECT_LT (test::residualDecibels (output, test::convolve (test::channelOf (input, 0), test::channelOf (ir, 0))),
               exactDecibels);
}

TEST (Convolver, StaysExactWhenEveryPartitionOfTenSecondsIsLoud)
{
    constexpr int irLength = 480000, numChecked = 500;
    const auto ir = test::noise (1, irLength, 1);
    const auto noise = test::noise (1, irLength + 50000, 2);
    const auto input = test::channelOf (noise, 0);

    // With dense noise a full direct convolution would take 2.5e11 products, so the last 500
    // samples are checked, for 2.4e8. By then the whole response is in play.
    std::vector<double> expected;

    // Each output is the response read forwards against the input read backwards: a reverse
    // iterator made from one past input[i] yields input[i] first. The earliest i is 529500, so
    // 480000 steps back stay within the input. The sum is kept in double, as a float would round
    // too coarsely for a reference.
    for (auto i = input.size() - numChecked; i < input.size(); ++i)
        expected.push_back (std::inner_product (ir.getReadPointer (0), ir.getReadPointer (0) + irLength,
                                                std::reverse_iterator (&input[i] + 1), 0.0, std::plus(),
                                                std::multiplies<double>()));

    for (const size_t tailBlock : { 128, 8192 })
    {
        ThreadedConvolver convolver (64, tailBlock, test::channelOf (ir, 0));
        const auto output = render (convolver, input, { 64 });
        EXPECT_LT (test::residualDecibels (std::span (output).last (numChecked), expected), exactDecibels) << tailBlock;
    }
}

TEST (Convolver, SoundsLikeNewAfterAReset)
{
    const auto ir = test::noise (1, 20000, 1);
    // 30001 samples are one more than 1875 blocks of 16, so the reset comes with a block partly
    // filled.
    const auto earlier = test::noise (1, 30001, 2, 100.0f);
    const auto later = test::noise (1, 25000, 3);

    // The shorter tail block has its thread convolve the tail in longer blocks too.
    for (const size_t tailBlock : { 512, 128 })
    {
        ThreadedConvolver used (16, tailBlock, test::channelOf (ir, 0));
        render (used, test::channelOf (earlier, 0), { 100 });
        used.reset();

        ThreadedConvolver fresh (16, tailBlock, test::channelOf (ir, 0));
        // Compared for equality, not in decibels: a reset has to leave no trace of the earlier
        // sound.
        EXPECT_EQ (render (used, test::channelOf (later, 0), { 16 }),
                   render (fresh, test::channelOf (later, 0), { 16 }))
            << tailBlock;
    }
}

TEST (Convolver, RestsInALongSilenceAndWakesWithTheFirstSample)
{
    // The first sound has rung out by sample 50000. Another 5000 samples are allowed before the
    // output must be exactly zero, from 55000 until the sound returns at 70000.
    constexpr int irLength = 20000, soundLength = 30000, silenceLength = 40000, restFrom = soundLength + 25000;
    const auto ir = test::noise (1, irLength, 1);
    auto input = sparseNoise (2 * soundLength + silenceLength, irLength);

    for (int i = soundLength; i < soundLength + silenceLength; ++i)
        input.setSample (0, i, 0.0f);

    for (const size_t tailBlock : { 512, 128 })
    {
        SCOPED_TRACE (tailBlock);
        ThreadedConvolver convolver (64, tailBlock, test::channelOf (ir, 0), 0.7);
        std::vector<float> output (input.getNumSamples(), 1.0f);
        auto hasRested = false;

        // The input has 100000 samples, a multiple of 100, so no call runs past its end.
        for (size_t done = 0; done < output.size(); done += 100)
        {
            convolver.process (input.getReadPointer (0, (int) done), &output[done], 100);
            hasRested = hasRested || convolver.isResting();
        }

        EXPECT_TRUE (hasRested);
        // Sound fills the last 30000 samples, so the convolver must have woken by now.
        EXPECT_FALSE (convolver.isResting());
        EXPECT_TRUE (
            std::all_of (&output[restFrom], &output[soundLength + silenceLength], [] (float x) { return x == 0.0f; }));
        EXPECT_LT (
            test::residualDecibels (output, test::convolve (test::channelOf (input, 0), test::channelOf (ir, 0))),
            exactDecibels);
    }
}

TEST (Convolver, DropsOnlyAnEndBelowTheResolutionOfThePeak)
{
    const std::vector<float> impulse { 1.0f, 0.0f, 0.0f, 0.0f };
    // The impulse goes in as one call of four samples, so what comes out is the response as the
    // convolver kept it, followed by zeros.
    const auto responseOf = [&] (std::vector<float> ir)
    {
        DoubleConvolver convolver (1, 2, ir);
        return render (convolver, impulse, { 4 });
    };

    // Measured against the peak of 0.5, the last sample is 4.0e-8 and is dropped, while 1.0e-6
    // comes to 2.0e-6 and stays.
    EXPECT_EQ (responseOf ({ 0.5f, 1.0e-6f, 2.0e-8f }), (std::vector { 0.5f, 1.0e-6f, 0.0f, 0.0f }));
    // Quieter than the sample kept above, but here they are the peak themselves, so they stay: the
    // limit is relative.
    EXPECT_EQ (responseOf ({ 9.0e-7f, -9.0e-7f }), (std::vector { 9.0e-7f, -9.0e-7f, 0.0f, 0.0f }));
    // With a peak of zero, or no samples at all, the convolver still has to overwrite the ones
    // that render() puts in the output.
    EXPECT_EQ (responseOf ({ 0.0f, 0.0f }), std::vector (4, 0.0f));
    EXPECT_EQ (responseOf ({}), std::vector (4, 0.0f));
}

TEST (Convolver, NullsAResponseThatDecaysFarBelowItsPeak)
{
    constexpr int irLength = 14400; // 0.3 s at 48 kHz, falling by 140 dB
    test::Audio ir (1, irLength);

    // The exponent runs from 0 towards -7, a factor of 1.0e-7. Half-way, at i = 7200, the sample
    // is 0.5 * 10^-3.5, about 0.00016.
    for (int i = 0; i < irLength; ++i)
        ir.setSample (0, i, 0.5f * std::pow (10.0f, -7.0f * (float) i / irLength) * (i % 2 == 0 ? 1.0f : -0.7f));

    const auto input = sparseNoise (irLength + 30000, irLength);
    ThreadedConvolver convolver (256, 8192, test::channelOf (ir, 0));
    const auto output = render (convolver, test::channelOf (input, 0), { 256 });
    const auto expected = test::convolve (test::channelOf (input, 0), test::channelOf (ir, 0));

    EXPECT_LT (test::residualDecibels (output, expected), exactDecibels);
}
} // namespace
