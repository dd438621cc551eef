#include "engine/SpectralDelayLine.h"

#include <algorithm>
#include <cstring>

namespace vortan
{
SpectralDelayLine::SpectralDelayLine (size_t numTiles, size_t numPartitions, const kernels::KernelSet& kernelsToUse)
    : kernelSet (kernelsToUse),
      numRows (numTiles),
      rowLength (numPartitions),
      inputs (numRows * rowLength),
      partitions (numRows * rowLength)
{}

void SpectralDelayLine::setPartition (size_t age, const SplitComplexBuffer& spectrum) noexcept
{
    storeColumn (partitions, rowLength - age, spectrum);
}

void SpectralDelayLine::advance (const SplitComplexBuffer& input, SplitComplexBuffer& sum) noexcept
{
    if (rowLength == 0)
        return;

    storeColumn (inputs, nextSlot, input);
    nextSlot = (nextSlot + 1) % rowLength;
    numInputs = std::min (numInputs + 1, rowLength);

    const auto oldestSlot = (nextSlot + rowLength - numInputs) % rowLength;
    kernelSet.sumProducts (sum.write(),
                           { inputs.data(), partitions.data(), numRows, rowLength, oldestSlot, numInputs });
}

void SpectralDelayLine::storeColumn (Buffer<kernels::Tile>& rows, size_t column,
                                     const SplitComplexBuffer& spectrum) const noexcept
{
    for (size_t row = 0; row < numRows; ++row)
    {
        auto& tile = rows[row * rowLength + column];
        std::memcpy (tile.re, &spectrum.re[row * kernels::tileBins], sizeof (tile.re));
        std::memcpy (tile.im, &spectrum.im[row * kernels::tileBins], sizeof (tile.im));
    }
}
} // namespace vortan
