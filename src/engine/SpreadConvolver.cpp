/*
 * Adds a convolution to the output, two blocks late, and spreads the work of each block over the
 * calls that collect the next one. While one block is collected, the one before it is worked on in
 * small steps and the result of the one before that is played. The constructor lists the running
 * cost of the steps, process turns its progress through the block into a cost to reach, and
 * workUntil runs steps up to there. At a block's end the buffers swap roles.
 */
#include "engine/SpreadConvolver.h"

#include "core/NoDenormals.h"

#include <algorithm>
#include <functional>

namespace vortan
{
namespace
{
// Estimated costs, relative to a pass of a transform over its columns, per point: as measured with AVX2.
constexpr double costPerBinProduct = 0.55;
constexpr double costPerOverlapSample = 0.4;

/** The sweeps that convert samples, twiddle the rows, or transpose them and separate or combine spectra cost more
    than a pass.
*/
double getSweepCost (size_t sweep, size_t numSweeps, bool isForward) noexcept
{
    // Five sweeps cost 1.2, 1, 1, 1.2 and 3 forwards, and 2.3, 1.2, 1, 1 and 1.4 in the inverse.
    if (isForward)
        return sweep + 1 == numSweeps ? 3.0 : sweep == 0 || sweep + 2 == numSweeps ? 1.2 : 1.0;

    return sweep == 0 ? 2.3 : sweep + 1 == numSweeps ? 1.4 : sweep == 1 ? 1.2 : 1.0;
}

/** Enough steps to spread a block evenly over calls of 1 / 16 of it. */
constexpr size_t maxRowSteps = 16;
} // namespace

// The start fill is how far into a block the convolver begins. It must not exceed the block size,
// or the space left in the block would wrap around in process.
SpreadConvolver::SpreadConvolver (size_t partitionLength, std::span<const float> ir, size_t startFill,
                                  const kernels::KernelSet& kernelsToUse)
    : PartitionedResponse (partitionLength, ir, kernelsToUse),
      collected (blockSize),
      worked (blockSize),
      overlap (blockSize),
      playing (blockSize),
      next (blockSize),
      firstFill (startFill),
      fill (startFill)
{
    const auto numRows = delayLine.getNumRows();
    // Both divisions round up: 40 rows make 3 rows per step and 14 steps, the last with a single
    // row.
    rowsPerStep = (numRows + maxRowSteps - 1) / maxRowSteps;
    numRowSteps = (numRows + rowsPerStep - 1) / rowsPerStep;

    const auto rowCost =
        (double) (rowsPerStep * kernels::tileBins * (delayLine.getNumPartitions() + 1)) * costPerBinProduct;
    // An entry is the cost of what comes before the step of that index, and the last entry is the
    // total, so there is one entry more than there are steps. The order of the additions below
    // must match runStep.
    costBefore.push_back (0.0);

    const auto addStep = [this] (double cost) { costBefore.push_back (costBefore.back() + cost); };

    for (size_t sweep = 0; sweep < fft.getNumForwardSweeps(); ++sweep)
        addStep ((double) blockSize * getSweepCost (sweep, fft.getNumForwardSweeps(), true));

    for (size_t step = 0; step < numRowSteps; ++step)
        addStep (rowCost);

    for (size_t sweep = 0; sweep < fft.getNumInverseSweeps(); ++sweep)
        addStep ((double) blockSize * getSweepCost (sweep, fft.getNumInverseSweeps(), false));

    addStep ((double) blockSize * costPerOverlapSample);

    // No block has been collected yet, so the steps count as done until the first block ends.
    nextStep = costBefore.size() - 1;
}

void SpreadConvolver::process (const float* input, float* output, size_t numSamples) noexcept
{
    const vortan::ScopedNoDenormals noDenormals;
    const auto totalCost = costBefore.back();

    for (size_t done = 0; done < numSamples;)
    {
        const auto step = std::min (numSamples - done, blockSize - fill);

        // The goal is the share of the block that this step will have filled: 256 samples into a
        // block of 1024 call for a quarter of the total cost.
        workUntil (totalCost * (double) (fill + step) / (double) blockSize);
        // The output is written before the input is copied, so the two must not be the same array.
        std::transform (output + done, output + done + step, &playing[fill], output + done, std::plus());
        std::copy_n (input + done, step, &collected[fill]);
        done += step;
        fill += step;

        if (fill == blockSize)
        {
            // Rounding in the goal must not leave a step undone, because the swaps take its
            // buffers away.
            workUntil (totalCost);
            playing.swap (next);
            worked.swap (collected);
            nextStep = 0;
            fill = 0;
        }
    }
}

void SpreadConvolver::reset() noexcept
{
    delayLine.reset();
    // This drops what was left of the block in hand.
    nextStep = costBefore.size() - 1;
    fill = firstFill;

    // `collected` needs zeros because a start fill above 0 leaves its beginning unwritten, and
    // `next` because it gets played after a first block in which no step runs. `worked` is
    // replaced before a step reads it.
    for (auto* buffer : { &preMultiplied.re, &preMultiplied.im, &overlap, &playing, &next, &collected })
        std::ranges::fill (*buffer, 0.0f);
}

void SpreadConvolver::workUntil (double cost) noexcept
{
    // A step runs if it begins before the goal, so work may run ahead but does not lag: with steps
    // beginning at 0, 10 and 20, a goal of 15 runs the first two.
    while (nextStep + 1 < costBefore.size() && costBefore[nextStep] < cost)
        runStep (nextStep++);
}

void SpreadConvolver::runStep (size_t step) noexcept
{
    const auto numForward = fft.getNumForwardSweeps(), numInverse = fft.getNumInverseSweeps();

    if (step < numForward)
    {
        // The transform takes the block's second half as zeros, and `worked` stays as it is until the block's end.
        fft.fft (worked.data(), inputSpectrum.re.data(), inputSpectrum.im.data(), step, step + 1);
        return;
    }

    step -= numForward;

    if (step < numRowSteps)
    {
        const auto firstRow = step * rowsPerStep;
        const auto endRow = std::min (firstRow + rowsPerStep, delayLine.getNumRows());
        const auto at = [firstRow] (auto split) {
            return decltype (split) { split.re + firstRow * kernels::tileBins,
                                      split.im + firstRow * kernels::tileBins };
        };

        // The product has to read these rows of preMultiplied before advance overwrites them with
        // the sum for the next block.
        kernelSet.complexMultiplyAccumulate (at (outputSpectrum.write()), at (preMultiplied.read()),
                                             at (inputSpectrum.read()), at (firstPartition.read()), endRow - firstRow);
        delayLine.advance (inputSpectrum, preMultiplied, firstRow, endRow);
        return;
    }

    step -= numRowSteps;

    if (step < numInverse)
    {
        fft.ifft (fftBuffer.data(), outputSpectrum.re.data(), outputSpectrum.im.data(), step, step + 1);
        return;
    }

    // The first half joins the tail of the previous block before the second half replaces that
    // tail, so these two statements cannot trade places.
    std::transform (fftBuffer.begin(), fftBuffer.begin() + (std::ptrdiff_t) blockSize, overlap.begin(), next.begin(),
                    std::plus());
    std::copy (fftBuffer.begin() + (std::ptrdiff_t) blockSize, fftBuffer.end(), overlap.begin());
}
} // namespace vortan
