#pragma once

#include "engine/SpectralDelayLine.h"

namespace vortan
{
/** Convolves one channel by overlap-add, with partitions of one size and no latency: a block that is not yet complete
    is transformed as far as it has arrived. Only the constructor allocates. One thread at a time.
*/
class SingleConvolver : private PartitionedResponse
{
public:
    /** @param blockSize  the length of a partition, a power of two */
    SingleConvolver (size_t blockSize, std::span<const float> ir,
                     const kernels::KernelSet& kernelsToUse = kernels::getFastestSet());

    /** Overwrites any number of output samples. Input and output may be the same array. */
    void process (const float* input, float* output, size_t numSamples) noexcept;

    /** Forgets the input and keeps the response. */
    void reset() noexcept;

private:
    /** Computes the current block's result so far, from a block of samples that holds what has arrived of it and
        zeros after that.
    */
    void convolveBlock (const float* samples) noexcept;

    /** @param wasBuffered  whether the block's samples were collected in inputBuffer */
    void finishBlock (bool wasBuffered) noexcept;

    Buffer<float> inputBuffer; ///< Two blocks long, and zero beyond inputBufferFill.
    Buffer<float> overlap;     ///< The previous block's result, whose second half belongs to this block.
    size_t inputBufferFill = 0;
};
} // namespace vortan
