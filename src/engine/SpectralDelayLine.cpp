/*
 * Keeps the spectra of past input blocks and multiplies them by the later partitions of a
 * response. PartitionedResponse cuts the response into blocks, transforms them, keeps the first
 * for the convolver and files the rest here by age. For each finished input block, advance hands
 * the kernel the rings of tiles and the place of the newest input, and gets the sum for the next
 * block. The block counter gives both the ring position and the number of valid inputs, so the
 * rows of one block must all see the same count.
 */
#include "engine/SpectralDelayLine.h"

#include "core/NoDenormals.h"

#include <algorithm>

namespace vortan
{
using kernels::batchBlocks;
using kernels::tileBins;

namespace
{
/** A long past is read from memory further away than the cache, which a pass for more blocks reads less often; a
    short one stays close, and more blocks only add the products of their own inputs since the pass.
*/
size_t chooseBlocksPerPass (size_t numPartitions) noexcept
{
    static_assert ((batchBlocks & (batchBlocks - 1)) == 0, "the kernels find a row's turn by a mask");
    constexpr size_t minPartitionsForDoublePass = 32;
    return numPartitions >= minPartitionsForDoublePass ? 2 * batchBlocks : batchBlocks;
}
} // namespace

SpectralDelayLine::SpectralDelayLine (size_t numTiles, size_t partitionCount, const kernels::KernelSet& kernelsToUse)
    : kernelSet (kernelsToUse),
      numRows (numTiles),
      numPartitions (partitionCount),
      blocksPerPass (chooseBlocksPerPass (numPartitions)),
      rowLength (numPartitions + blocksPerPass - 1),
      inputs (numRows * rowLength),
      partitions (numRows * rowLength),
      batches (numRows * blocksPerPass)
{}

// Partitions lie in reverse, with age 1 in a row's last slot: at a row length of 47, age 1 goes to
// slot 46 in row 0 and to slot 93 in row 1. The first blocksPerPass - 1 slots of a row stay
// unused. An age of 0 would land in the next row.
void SpectralDelayLine::setPartition (size_t age, const SplitComplexBuffer& spectrum) noexcept
{
    for (size_t row = 0; row < numRows; ++row)
    {
        auto& tile = partitions[(row + 1) * rowLength - age];
        std::copy_n (&spectrum.re[row * tileBins], tileBins, tile.re);
        std::copy_n (&spectrum.im[row * tileBins], tileBins, tile.im);
    }
}

void SpectralDelayLine::advance (const SplitComplexBuffer& input, SplitComplexBuffer& sum, size_t firstRow,
                                 size_t endRow) noexcept
{
    const auto block = blocksSinceReset;

    // The newest input's slot wraps around the row, so block 50 uses slot 3 at a row length of 47.
    // The number of inputs grows from 1 after a reset up to the number of partitions.
    kernelSet.advanceDelayLine ({ .inputs = inputs.data(),
                                  .partitions = partitions.data(),
                                  .batches = batches.data(),
                                  .numRows = numRows,
                                  .rowLength = rowLength,
                                  .blocksPerPass = blocksPerPass,
                                  .newestSlot = block % rowLength,
                                  .numInputs = std::min (block + 1, numPartitions),
                                  .phase = block,
                                  .firstRow = firstRow,
                                  .endRow = endRow },
                                input.read(), sum.write());

    // The count moves on only with the last row, so a caller that splits a block must take the
    // group with the last row at the end.
    if (endRow == numRows)
        ++blocksSinceReset;
}

// Old inputs may stay in memory, because the count of valid inputs starts over at 1. The batches
// hold sums made ahead from old input, so they have to be cleared.
void SpectralDelayLine::reset() noexcept
{
    blocksSinceReset = 0;
    std::ranges::fill (batches, kernels::Tile {});
}

// The test for 0 keeps the subtraction from wrapping around. With blocks of 64, a response of 64
// samples gives 0, 65 gives 1 and 129 gives 2.
size_t countLaterPartitions (size_t irLength, size_t blockSize) noexcept
{
    return irLength == 0 ? 0 : (irLength - 1) / blockSize;
}

PartitionedResponse::PartitionedResponse (size_t partitionLength, std::span<const float> ir,
                                          const kernels::KernelSet& kernelsToUse)
    : blockSize (partitionLength),
      kernelSet (kernelsToUse),
      fft (2 * blockSize, kernelSet, details::RealFFT::Input::firstHalf),
      firstPartition (blockSize + 1),
      inputSpectrum (blockSize + 1),
      outputSpectrum (blockSize + 1),
      preMultiplied (blockSize + 1),
      delayLine (firstPartition.getNumTiles(), countLaterPartitions (ir.size(), blockSize), kernelSet),
      fftBuffer (2 * blockSize)
{
    const vortan::ScopedNoDenormals noDenormals;

    // Index 0 always runs, so that an empty response still gets a first partition, of zeros. With
    // blocks of 64, 150 samples make partitions of 64, 64 and 22, the last one padded.
    for (size_t index = 0; index == 0 || index * blockSize < ir.size(); ++index)
    {
        // Later partitions only pass through outputSpectrum, since setPartition copies them into
        // the delay line.
        auto& spectrum = index == 0 ? firstPartition : outputSpectrum;
        const auto rest = ir.subspan (std::min (index * blockSize, ir.size()));
        std::fill (std::copy_n (rest.begin(), std::min (blockSize, rest.size()), fftBuffer.begin()), fftBuffer.end(),
                   0.0f);
        fft.fft (fftBuffer.data(), spectrum.re.data(), spectrum.im.data());

        if (index > 0)
            delayLine.setPartition (index, spectrum);
    }

    std::ranges::fill (fftBuffer, 0.0f);
}
} // namespace vortan
