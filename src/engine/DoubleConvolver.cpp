#include "engine/DoubleConvolver.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <bit>

namespace vortan
{
namespace
{
/** Up to this many partitions cost the head less than the transforms of another stage would. */
constexpr size_t maxHeadPartitions = 32;

/** Drops the end that lies below the single-precision resolution of the response's own peak, so that a response
    that decays however deep still nulls against the whole of it.
*/
std::span<const float> withoutInaudibleEnd (std::span<const float> ir) noexcept
{
    const auto magnitude = [] (float sample) { return std::abs (sample); };
    const auto peak = ir.empty() ? 0.0f : std::ranges::max (ir, {}, magnitude);
    const auto resolution = peak * std::numeric_limits<float>::epsilon() / 2.0f;
    auto length = ir.size();

    while (length > 0 && magnitude (ir[length - 1]) <= resolution)
        --length;

    return ir.first (length);
}

/** How many samples at the end of the input are zero. */
size_t countTrailingSilence (const float* input, size_t numSamples) noexcept
{
    for (auto i = numSamples; i > 0; --i)
        if (input[i - 1] != 0.0f)
            return numSamples - i;

    return numSamples;
}

/** Two stages have the fewest partitions between them when they have equally many. */
size_t chooseHeadLength (size_t headBlockSize, size_t foregroundLength) noexcept
{
    if (foregroundLength <= maxHeadPartitions * headBlockSize)
        return foregroundLength;

    return std::bit_ceil ((size_t) std::sqrt ((double) headBlockSize * (double) foregroundLength));
}
} // namespace

DoubleConvolver::BlockStage::BlockStage (size_t blockSize, std::span<const float> ir)
    : convolver (blockSize, ir), input (blockSize), precalculated (blockSize)
{}

template <typename Callback>
void DoubleConvolver::BlockStage::stream (const float* source, float* output, size_t numSamples,
                                          Callback onBlockComplete) noexcept
{
    for (size_t done = 0; done < numSamples;)
    {
        const auto step = std::min (numSamples - done, input.size() - fill);

        std::copy_n (source + done, step, &input[fill]);
        juce::FloatVectorOperations::add (output + done, &precalculated[fill], step);
        done += step;
        fill += step;

        if (fill == input.size())
        {
            fill = 0;
            onBlockComplete();
        }
    }
}

void DoubleConvolver::BlockStage::reset() noexcept
{
    convolver.reset();
    std::ranges::fill (precalculated, 0.0f);
    fill = 0;
}

//==============================================================================
DoubleConvolver::DoubleConvolver (size_t headBlockSize, size_t tailBlockSize, std::span<const float> ir)
{
    headBlockSize = std::bit_ceil (headBlockSize);
    tailBlockSize = std::bit_ceil (tailBlockSize);
    ir = withoutInaudibleEnd (ir);

    if (ir.empty())
        return;

    // Each stage starts as far into the response as its output is late: by one of its blocks, or two for the tail.
    const auto tailStart = std::min (ir.size(), 2 * tailBlockSize);
    const auto tail0Start = chooseHeadLength (headBlockSize, tailStart);

    head.emplace (headBlockSize, ir.first (tail0Start));

    if (tail0Start < tailStart)
        tail0.emplace (tail0Start, ir.first (tailStart).subspan (tail0Start));

    if (tailStart < ir.size())
    {
        tail.emplace (tailBlockSize, ir.subspan (tailStart));
        backgroundBlock.resize (tailBlockSize);
    }

    // A block's input, its result on the way through a stage and its overlap then hold the last traces of a sound.
    constexpr size_t blocksOfTraces = 4;
    silenceToRest = ir.size() + blocksOfTraces * std::max (headBlockSize, tailBlockSize);
}

void DoubleConvolver::process (const float* input, float* output, size_t numSamples) noexcept
{
    const auto silence = countTrailingSilence (input, numSamples);
    silentSamples = silence == numSamples ? silentSamples + numSamples : silence;

    if (resting && silence == numSamples)
    {
        std::fill_n (output, numSamples, 0.0f);
        return;
    }

    resting = false;
    convolve (input, output, numSamples);

    // A reset leaves the stages as the silence has, and starts their blocks afresh with the next sound.
    if (head && silentSamples >= silenceToRest)
        reset();
}

void DoubleConvolver::convolve (const float* input, float* output, size_t numSamples) noexcept
{
    const auto convolveTail0 = [this]
    { tail0->convolver.process (tail0->input.data(), tail0->precalculated.data(), tail0->input.size()); };

    const auto handOverTail = [this]
    {
        waitForBackgroundProcessing();
        tail->precalculated.swap (backgroundBlock);
        backgroundBlock.swap (tail->input);
        startBackgroundProcessing();
    };

    if (head)
        head->process (input, output, numSamples);
    else
        std::fill_n (output, numSamples, 0.0f);

    if (tail0)
        tail0->stream (input, output, numSamples, convolveTail0);

    if (tail)
        tail->stream (input, output, numSamples, handOverTail);
}

void DoubleConvolver::reset() noexcept
{
    waitForBackgroundProcessing();

    if (head)
        head->reset();

    if (tail0)
        tail0->reset();

    if (tail)
        tail->reset();

    std::ranges::fill (backgroundBlock, 0.0f);
    silentSamples = silenceToRest;
    resting = true;
}

void DoubleConvolver::doBackgroundProcessing() noexcept
{
    tail->convolver.process (backgroundBlock.data(), backgroundBlock.data(), backgroundBlock.size());
}
} // namespace vortan
