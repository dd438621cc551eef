#pragma once

#include "engine/SplitComplexBuffer.h"

namespace vortan
{
/** The spectra of past input blocks, and the partitions of the response that they are multiplied by. One thread at a
    time.
*/
class SpectralDelayLine
{
public:
    SpectralDelayLine (size_t numTiles, size_t numPartitions, const kernels::KernelSet& kernelsToUse);

    /** Sets the spectrum that the input of `age` blocks ago is multiplied by, from 1 to the number of partitions. */
    void setPartition (size_t age, const SplitComplexBuffer& spectrum) noexcept;

    /** Takes a finished input block, and writes what all blocks so far contribute to the next one. */
    void advance (const SplitComplexBuffer& input, SplitComplexBuffer& sum) noexcept;

    /** Forgets the input. Takes no time, however long the response is. */
    void reset() noexcept { numInputs = 0; }

private:
    void storeColumn (Buffer<kernels::Tile>& rows, size_t column, const SplitComplexBuffer& spectrum) const noexcept;

    const kernels::KernelSet& kernelSet;
    const size_t numRows, rowLength;
    Buffer<kernels::Tile> inputs, partitions;
    size_t nextSlot = 0;
    size_t numInputs = 0;
};
} // namespace vortan
