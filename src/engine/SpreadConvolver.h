#pragma once

#include "engine/SpectralDelayLine.h"

#include <vector>

namespace vortan
{
/** Convolves one channel by overlap-add in blocks of one size, and one block late: the result of a block is only due
    once the next block is complete. So the work on each block is done in even steps while the next one arrives, and
    no call pays for a whole block. Only the constructor allocates. One thread at a time.
*/
class SpreadConvolver : private PartitionedResponse
{
public:
    /** @param blockSize  the length of a partition, a power of two of at least 16
        @param firstFill  where in its first block it starts, below blockSize
    */
    SpreadConvolver (size_t blockSize, std::span<const float> ir, size_t firstFill = 0,
                     const kernels::KernelSet& kernelsToUse = kernels::getFastestSet());

    /** Adds what the input contributes one block later to any number of output samples. */
    void process (const float* input, float* output, size_t numSamples) noexcept;

    /** Forgets the input and keeps the response. */
    void reset() noexcept;

private:
    void workUntil (double cost) noexcept;
    void runStep (size_t step) noexcept;

    Buffer<float> collected; ///< The block that is arriving.
    Buffer<float> worked;    ///< The block that is being worked on.
    Buffer<float> overlap;
    Buffer<float> playing, next; ///< The result that is being played, and the one that is being made.

    // A block's work is a list of steps: the sweeps of the forward transform, rows of the spectrum, the sweeps of the
    // inverse transform, and the overlap.
    size_t numRowSteps = 0, rowsPerStep = 0;
    std::vector<double> costBefore; ///< The estimated cost of the steps before each, and in the end of them all.
    const size_t firstFill;
    size_t nextStep = 0, fill;
};
} // namespace vortan
