#pragma once

#include "engine/RealFFT.h"
#include "engine/SplitComplexBuffer.h"

namespace vortan
{
/** The spectra of past input blocks, and the partitions of the response that they are multiplied by.

    With a long response, fetching all of that from memory costs more than the arithmetic. So one pass over the past
    serves the next few blocks at once, and each of those only adds the inputs that have arrived since. The bins take
    turns at their passes, which makes every block cost the same.

    Only the constructor allocates. One thread at a time.
*/
class SpectralDelayLine
{
public:
    SpectralDelayLine (size_t numTiles, size_t partitionCount, const kernels::KernelSet& kernelsToUse);

    /** Sets the spectrum that the input of `age` blocks ago is multiplied by, from 1 to the number of partitions. */
    void setPartition (size_t age, const SplitComplexBuffer& spectrum) noexcept;

    /** Takes a finished input block, and writes what all blocks so far contribute to the next one. */
    void advance (const SplitComplexBuffer& input, SplitComplexBuffer& sum) noexcept
    {
        advance (input, sum, 0, numRows);
    }

    /** Does the same for some rows of tiles. A block is finished once its last row has been. */
    void advance (const SplitComplexBuffer& input, SplitComplexBuffer& sum, size_t firstRow, size_t endRow) noexcept;

    size_t getNumRows() const noexcept { return numRows; }
    size_t getNumPartitions() const noexcept { return numPartitions; }

    /** Forgets the input, in a time that does not grow with the length of the response. */
    void reset() noexcept;

private:
    const kernels::KernelSet& kernelSet;
    const size_t numRows, numPartitions, blocksPerPass, rowLength;
    Buffer<kernels::Tile> inputs, partitions, batches;
    size_t blocksSinceReset = 0;
};

/** How many partitions of a response follow the first. */
size_t countLaterPartitions (size_t irLength, size_t blockSize) noexcept;

/** What a convolver in partitions of one size works with: its transform, the first partition of the response as a
    spectrum of its own and the others in the delay line, and the spectra and samples that it computes in. Only the
    constructor allocates, and it transforms the partitions.
*/
struct PartitionedResponse
{
    /** @param blockSize  the length of a partition, a power of two */
    PartitionedResponse (size_t blockSize, std::span<const float> ir, const kernels::KernelSet&);

    const size_t blockSize;
    const kernels::KernelSet& kernelSet;
    details::RealFFT fft;

    SplitComplexBuffer firstPartition, inputSpectrum, outputSpectrum;
    SplitComplexBuffer preMultiplied; ///< What the earlier blocks contribute to the block in hand.
    SpectralDelayLine delayLine;

    Buffer<float> fftBuffer; ///< Where the inverse transform writes a block's result, two blocks long; zeros at first.
};
} // namespace vortan
