/*
 * Convolves a stream in calls of any size without delay. Each step transforms the block as far as
 * it has arrived, multiplies it by the first partition, adds what earlier blocks contribute, and
 * transforms back. A full block then goes into the delay line, which prepares the contribution to
 * the next one.
 */
#include "engine/SingleConvolver.h"

#include "core/NoDenormals.h"

namespace vortan
{
SingleConvolver::SingleConvolver (size_t partitionLength, std::span<const float> ir,
                                  const kernels::KernelSet& kernelsToUse)
    : PartitionedResponse (partitionLength, ir, kernelsToUse), inputBuffer (2 * blockSize), overlap (2 * blockSize)
{}

void SingleConvolver::process (const float* input, float* output, size_t numSamples) noexcept
{
    const vortan::ScopedNoDenormals noDenormals;

    for (size_t done = 0; done < numSamples;)
    {
        const auto position = inputBufferFill;
        // A step never crosses a block's end: with blocks of 64 and 40 samples collected, a call
        // with 100 splits into 24, 64 and 12.
        const auto step = std::min (numSamples - done, blockSize - position);

        // A whole block is transformed where it lies, and leaves the buffer empty.
        const auto isWholeBlock = step == blockSize;

        if (! isWholeBlock)
            std::copy_n (input + done, step, &inputBuffer[position]);

        convolveBlock (isWholeBlock ? input + done : inputBuffer.data());
        // Only samples from this position on are new; later input cannot change the earlier ones,
        // which are already out. Writing after the transform has read the input is what allows
        // both to be one array.
        std::transform (&fftBuffer[position], &fftBuffer[position + step], &overlap[blockSize + position],
                        output + done, std::plus());

        done += step;
        inputBufferFill += step;

        if (inputBufferFill == blockSize)
            finishBlock (! isWholeBlock);
    }
}

void SingleConvolver::reset() noexcept
{
    delayLine.reset();
    inputBufferFill = 0;

    for (auto* buffer : { &preMultiplied.re, &preMultiplied.im, &inputBuffer, &overlap })
        std::ranges::fill (*buffer, 0.0f);
}

void SingleConvolver::convolveBlock (const float* samples) noexcept
{
    fft.fft (samples, inputSpectrum.re.data(), inputSpectrum.im.data());
    kernelSet.complexMultiplyAccumulate (outputSpectrum.write(), preMultiplied.read(), inputSpectrum.read(),
                                         firstPartition.read(), outputSpectrum.getNumTiles());
    fft.ifft (fftBuffer.data(), outputSpectrum.re.data(), outputSpectrum.im.data());
}

void SingleConvolver::finishBlock (bool wasBuffered) noexcept
{
    // The delay line must get the spectrum of the complete block, which the last convolveBlock
    // left in inputSpectrum.
    delayLine.advance (inputSpectrum, preMultiplied);
    overlap.swap (fftBuffer);

    // The second half was never written, so clearing the first restores the zeros that the next
    // partial transform relies on.
    if (wasBuffered)
        std::fill_n (inputBuffer.begin(), blockSize, 0.0f);

    inputBufferFill = 0;
}
} // namespace vortan
