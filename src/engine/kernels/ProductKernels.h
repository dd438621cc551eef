#pragma once

#include "engine/kernels/ComplexVector.h"

namespace vortan::kernels
{
/** Products of spectra in single precision, `lanes` bins at a time. */
template <size_t lanes>
class ProductKernels
{
public:
    [[gnu::flatten]] static void advanceDelayLine (const DelayLineView& sharedLine, Split<const float> input,
                                                   Split<float> sum) noexcept
    {
        const auto line = sharedLine; // A copy cannot be aliased by the stores, so it stays in registers.

        for (auto row = line.firstRow; row < line.endRow; ++row)
        {
            const auto blocksSincePass = (line.phase + row) % line.blocksPerPass;
            const auto inputsSincePass = blocksSincePass < line.numInputs ? blocksSincePass : line.numInputs;
            auto& newest = line.inputs[row * line.rowLength + line.newestSlot];

            for (size_t bin = 0; bin < tileBins; bin += lanes)
            {
                store (Complex::load (input, row * tileBins + bin), newest, bin);

                if (blocksSincePass == 0)
                    computeBatch (line, row, bin);

                Complex total[] { load (line.batches[row * line.blocksPerPass + blocksSincePass], bin) };
                addProducts (total, line, row, bin, inputsSincePass, 0, 0);
                total[0].store (sum, row * tileBins + bin);
            }
        }
    }

    [[gnu::flatten]] static void complexMultiplyAccumulate (Split<float> result, Split<const float> sum,
                                                            Split<const float> a, Split<const float> b,
                                                            size_t numTiles) noexcept
    {
        for (size_t bin = 0; bin < numTiles * tileBins; bin += lanes)
            (Complex::load (sum, bin) + Complex::load (a, bin) * Complex::load (b, bin)).store (result, bin);
    }

private:
    using Complex = ComplexVector<float, lanes>;

    /** One running sum over thousands of partitions would lose several bits to rounding. */
    static constexpr size_t termsPerSubtotal = 64;

    static void computeBatch (const DelayLineView& line, size_t row, size_t bin) noexcept
    {
        for (size_t firstBlock = 0; firstBlock < line.blocksPerPass; firstBlock += batchBlocks)
        {
            auto* batch = line.batches + row * line.blocksPerPass + firstBlock;

            for (size_t block = 0; block < batchBlocks; ++block)
                store (Complex {}, batch[block], bin);

            for (auto age = line.numInputs; age > 0;)
            {
                const auto endAge = age > termsPerSubtotal ? age - termsPerSubtotal : 0;
                Complex subtotals[batchBlocks] {};
                addProducts (subtotals, line, row, bin, age, endAge, firstBlock);
                age = endAge;

                for (size_t block = 0; block < batchBlocks; ++block)
                    store (load (batch[block], bin) + subtotals[block], batch[block], bin);
            }
        }
    }

    /** Adds what the inputs from firstAge down to just above endAge contribute to the block firstBlock blocks after
        the next, to the one after it, and so on. The oldest comes first: in a response that decays its product is the
        smallest, which rounds best.
    */
    template <size_t numBlocks>
    static void addProducts (Complex (&totals)[numBlocks], const DelayLineView& line, size_t row, size_t bin,
                             size_t firstAge, size_t endAge, size_t firstBlock) noexcept
    {
        const auto* inputs = line.inputs + row * line.rowLength;
        const auto* partitions = line.partitions + row * line.rowLength - firstBlock;
        const auto nextSlot = line.newestSlot + 1;

        for (auto age = firstAge; age > endAge; --age)
        {
            const auto input = load (inputs[age > nextSlot ? nextSlot + line.rowLength - age : nextSlot - age], bin);

            for (size_t block = 0; block < numBlocks; ++block)
                totals[block].addProduct (input, load (partitions[line.rowLength - age - block], bin));
        }
    }

    static Complex load (const Tile& tile, size_t bin) noexcept { return Complex::load (tile.re + bin, tile.im + bin); }

    static void store (const Complex& value, Tile& tile, size_t bin) noexcept
    {
        value.store (Split<float> { tile.re, tile.im }, bin);
    }
};
} // namespace vortan::kernels
