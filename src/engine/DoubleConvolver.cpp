#include "engine/DoubleConvolver.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <xmmintrin.h>

namespace vortan
{
namespace
{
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

/** What a stage costs per sample, as measured with AVX2, in units of what a partition of a long block adds: about an
    eighth of a nanosecond. Short blocks multiply more bins than they have, which are padded to whole tiles. The two
    transforms cost dozens of units, more for short blocks, which they fill badly, and a little more with each
    doubling beyond 1024, whose transforms no longer fit the first-level cache.
*/
double estimateCost (size_t blockSize, size_t length) noexcept
{
    const auto block = (double) blockSize;
    const auto partitions = (double) ((length + blockSize - 1) / blockSize);
    const auto tiledBins = (double) SplitComplexBuffer::padToTiles (blockSize + 1);
    return 49.0 + 600.0 / block + 8.3 * std::log2 (std::max (block, 1024.0) / 1024.0) + partitions * tiledBins / block;
}

/** Where in its first block a stage starts. That block has heard silence before, which changes nothing. */
size_t getFirstFill (double blockPhase, size_t blockSize) noexcept
{
    return std::min ((size_t) (std::clamp (blockPhase, 0.0, 1.0) * (double) blockSize), blockSize - 1);
}

/** Spreading a block over calls pays from this length on. */
constexpr size_t minSpreadBlock = 64;

/** In a part of the response with stages of these blocks after its first one, each starts twice its block into the
    part, and ends where the next one starts, or at the part's end.
*/
size_t getStageEnd (std::span<const size_t> laterBlocks, size_t index, size_t partLength) noexcept
{
    return index + 1 < laterBlocks.size() ? 2 * laterBlocks[index + 1] : partLength;
}

/** The first stage covers what lies before the later ones. */
size_t getFirstStageLength (std::span<const size_t> laterBlocks, size_t partLength) noexcept
{
    return laterBlocks.empty() ? partLength : 2 * laterBlocks.front();
}

/** The stages after the first one in a part of the response, spread over the calls that it is given in. */
std::vector<std::unique_ptr<SpreadConvolver>> makeLaterStages (std::span<const size_t> blocks,
                                                               std::span<const float> part, double blockPhase)
{
    std::vector<std::unique_ptr<SpreadConvolver>> stages;

    for (size_t i = 0; i < blocks.size(); ++i)
    {
        const auto start = 2 * blocks[i];
        stages.push_back (std::make_unique<SpreadConvolver> (
            blocks[i], part.subspan (start, getStageEnd (blocks, i, part.size()) - start),
            getFirstFill (blockPhase, blocks[i])));
    }

    return stages;
}

struct Stages
{
    std::vector<size_t> middleBlocks;
    double cost = 0.0;
};

/** The tail's thread takes stages of longer blocks too, up to this one. Longer blocks save little more, and the
    tables and work areas of their transforms grow beyond the caches.
*/
constexpr size_t longestBackgroundBlock = 32768;

/** Chooses the blocks of the stages that follow a first one, each twice as far into the part of the response as its
    block is long, for the least cost. Each further stage costs two transforms and saves partitions. Their blocks are
    shorter than the limit: on the audio thread that of the tail, which does the long ones on its own thread.
*/
Stages planStages (size_t firstBlockSize, size_t blockLimit, size_t length)
{
    std::vector<size_t> candidates;

    for (auto block = std::max (2 * firstBlockSize, minSpreadBlock); block < blockLimit && 2 * block < length;
         block *= 2)
        candidates.push_back (block);

    Stages best { {}, estimateCost (firstBlockSize, length) };

    for (size_t subset = 1; subset < ((size_t) 1 << candidates.size()); ++subset)
    {
        Stages plan;

        for (size_t i = 0; i < candidates.size(); ++i)
            if ((subset & ((size_t) 1 << i)) != 0)
                plan.middleBlocks.push_back (candidates[i]);

        const auto& blocks = plan.middleBlocks;
        plan.cost = estimateCost (firstBlockSize, getFirstStageLength (blocks, length));

        for (size_t i = 0; i < blocks.size(); ++i)
            plan.cost += estimateCost (blocks[i], getStageEnd (blocks, i, length) - 2 * blocks[i]);

        if (plan.cost < best.cost)
            best = std::move (plan);
    }

    return best;
}

struct Plan
{
    std::vector<size_t> middleBlocks; ///< Of the stages on the audio thread, between the head and the background.
    size_t backgroundBlock = 0;       ///< Of the tail, which the background thread is handed, 0 for none.
    size_t backgroundStart = 0;       ///< Where that starts, or else the length of the response.
    std::vector<size_t> backgroundMiddleBlocks; ///< Of the stages on that thread that follow the tail's first.
};

/** Chooses whether the tail, from three tail blocks on, runs on the background thread: where it saves more than it
    costs. Time on the audio thread counts twice as much as that of another core, which is there for the taking: the
    audio thread has a deadline, and its slowest blocks grow with its typical one. Otherwise the middle stages cover
    the rest: a stage of shorter blocks on that thread would hand over so often that waking the thread and waiting for
    it would cost more than it spares the audio thread.
*/
Plan choosePlan (size_t headBlockSize, size_t tailBlockSize, size_t irLength)
{
    constexpr auto foregroundWeight = 2.0;
    auto allForeground = planStages (headBlockSize, tailBlockSize, irLength);

    if (const auto tailStart = 3 * tailBlockSize; irLength > tailStart)
    {
        auto foreground = planStages (headBlockSize, tailBlockSize, tailStart);
        auto background = planStages (tailBlockSize, 2 * longestBackgroundBlock, irLength - tailStart);

        if (foregroundWeight * foreground.cost + background.cost < foregroundWeight * allForeground.cost)
            return { std::move (foreground.middleBlocks), tailBlockSize, tailStart,
                     std::move (background.middleBlocks) };
    }

    return { std::move (allForeground.middleBlocks), 0, irLength, {} };
}
} // namespace

DoubleConvolver::BlockStage::BlockStage (size_t blockSize, std::span<const float> ir, size_t startFill)
    : convolver (blockSize, ir), input (blockSize), precalculated (blockSize), firstFill (startFill), fill (startFill)
{}

template <typename Callback>
void DoubleConvolver::BlockStage::stream (const float* source, float* output, size_t numSamples,
                                          Callback onBlockComplete) noexcept
{
    for (size_t done = 0; done < numSamples;)
    {
        const auto step = std::min (numSamples - done, input.size() - fill);

        std::copy_n (source + done, step, &input[fill]);
        std::transform (output + done, output + done + step, &precalculated[fill], output + done, std::plus());
        done += step;
        fill += step;

        if (fill == input.size())
        {
            fill = 0;
            onBlockComplete();
        }
    }

    // What the next call adds was written on another core: it is fetched into this one's cache meanwhile, where the
    // call would otherwise wait for it.
    for (size_t ahead = 0; ahead < std::min (numSamples, precalculated.size() - fill); ahead += 64 / sizeof (float))
        _mm_prefetch (reinterpret_cast<const char*> (&precalculated[fill + ahead]), _MM_HINT_T0);
}

void DoubleConvolver::BlockStage::reset() noexcept
{
    convolver.reset();
    std::ranges::fill (precalculated, 0.0f);
    std::ranges::fill (input, 0.0f);
    fill = firstFill;
}

//==============================================================================
DoubleConvolver::DoubleConvolver (size_t headBlockSize, size_t tailBlockSize, std::span<const float> ir,
                                  double blockPhase, BufferArena* arena)
{
    headBlockSize = std::bit_ceil (headBlockSize);
    tailBlockSize = std::bit_ceil (tailBlockSize);
    ir = withoutInaudibleEnd (ir);

    if (ir.empty())
        return;

    // Each stage starts as far into the response as its output is late: by none of its blocks for the head, two for
    // the middle stages and three for the tail.
    const auto [middleBlocks, backgroundBlockSize, backgroundStart, backgroundMiddleBlocks] =
        choosePlan (headBlockSize, tailBlockSize, ir.size());
    const auto foreground = ir.first (backgroundStart);

    {
        const BufferArena::Scope inArena (arena);
        head.emplace (headBlockSize, foreground.first (getFirstStageLength (middleBlocks, foreground.size())));
        middle = makeLaterStages (middleBlocks, foreground, blockPhase);
    }

    if (backgroundBlockSize > 0)
    {
        // The later stages on the thread take the tail's blocks as their calls.
        const auto tail = ir.subspan (backgroundStart);
        background.emplace (backgroundBlockSize, tail.first (getFirstStageLength (backgroundMiddleBlocks, tail.size())),
                            getFirstFill (blockPhase, backgroundBlockSize));
        backgroundMiddle = makeLaterStages (backgroundMiddleBlocks, tail, blockPhase);

        for (auto* block : { &backgroundBlocks[0], &backgroundBlocks[1], &backgroundResult })
            block->resize (backgroundBlockSize);
    }

    // A block's input, its result on the way through a stage and its overlap then hold the last traces of a sound.
    constexpr size_t blocksOfTraces = 4;
    const auto longestBlock =
        std::max ({ headBlockSize, tailBlockSize, backgroundMiddleBlocks.empty() ? 0 : backgroundMiddleBlocks.back() });
    silenceToRest = ir.size() + blocksOfTraces * longestBlock;
}

void DoubleConvolver::process (const float* input, float* output, size_t numSamples) noexcept
{
    const auto silence = countTrailingSilence (input, numSamples);

    // The stages hold nothing but zeros, and keep them: whatever the positions of their blocks, the next sound meets
    // the same arithmetic, and no computation of the tail is waited for or cut short.
    if (isResting() && silence == numSamples)
    {
        std::fill_n (output, numSamples, 0.0f);
        return;
    }

    silentSamples = silence == numSamples ? silentSamples + numSamples : silence;
    convolve (input, output, numSamples);
}

void DoubleConvolver::convolve (const float* input, float* output, size_t numSamples) noexcept
{
    // The block handed over two blocks ago has the turn, and its result plays now.
    const auto handOver = [this]
    {
        const auto block = handOvers++;
        auto& turn = backgroundBlocks[block % backgroundBlocks.size()];

        waitForBackgroundProcessing (backgroundBlocks.size() - 1);
        background->precalculated.swap (turn);
        turn.swap (background->input);
        startBackgroundProcessing (block);
    };

    if (head)
        head->process (input, output, numSamples);
    else
        std::fill_n (output, numSamples, 0.0f);

    for (auto& stage : middle)
        stage->process (input, output, numSamples);

    if (background)
        background->stream (input, output, numSamples, handOver);
}

void DoubleConvolver::reset() noexcept
{
    waitForBackgroundProcessing (0);

    if (head)
        head->reset();

    for (auto& stage : middle)
        stage->reset();

    if (background)
        background->reset();

    for (auto& stage : backgroundMiddle)
        stage->reset();

    for (auto& block : backgroundBlocks)
        std::ranges::fill (block, 0.0f);

    silentSamples = silenceToRest;
}

void DoubleConvolver::doBackgroundProcessing (size_t block) noexcept
{
    auto& samples = backgroundBlocks[block % backgroundBlocks.size()];
    background->convolver.process (samples.data(), backgroundResult.data(), samples.size());

    for (auto& stage : backgroundMiddle)
        stage->process (samples.data(), backgroundResult.data(), samples.size());

    samples.swap (backgroundResult);
}
} // namespace vortan
