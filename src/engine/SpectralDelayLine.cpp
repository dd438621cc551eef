#include "engine/SpectralDelayLine.h"

#include <algorithm>

namespace vortan
{
using kernels::batchBlocks;
using kernels::tileBins;

SpectralDelayLine::SpectralDelayLine (size_t numTiles, size_t partitionCount, const kernels::KernelSet& kernelsToUse)
    : kernelSet (kernelsToUse),
      numRows (numTiles),
      numPartitions (partitionCount),
      rowLength (numPartitions + batchBlocks - 1),
      inputs (numRows * rowLength),
      partitions (numRows * rowLength),
      batches (numRows * batchBlocks)
{}

void SpectralDelayLine::setPartition (size_t age, const SplitComplexBuffer& spectrum) noexcept
{
    for (size_t row = 0; row < numRows; ++row)
    {
        auto& tile = partitions[(row + 1) * rowLength - age];
        std::copy_n (&spectrum.re[row * tileBins], tileBins, tile.re);
        std::copy_n (&spectrum.im[row * tileBins], tileBins, tile.im);
    }
}

void SpectralDelayLine::advance (const SplitComplexBuffer& input, SplitComplexBuffer& sum) noexcept
{
    const auto block = blocksSinceReset++;

    kernelSet.advanceDelayLine ({ .inputs = inputs.data(),
                                  .partitions = partitions.data(),
                                  .batches = batches.data(),
                                  .numRows = numRows,
                                  .rowLength = rowLength,
                                  .newestSlot = block % rowLength,
                                  .numInputs = std::min (blocksSinceReset, numPartitions),
                                  .phase = block },
                                input.read(), sum.write());
}

void SpectralDelayLine::reset() noexcept
{
    blocksSinceReset = 0;
    std::ranges::fill (batches, kernels::Tile {});
}
} // namespace vortan
