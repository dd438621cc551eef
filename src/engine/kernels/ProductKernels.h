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
            const auto blocksSincePass = (line.phase + row) & (line.blocksPerPass - 1);
            const auto inputsSincePass = blocksSincePass < line.numInputs ? blocksSincePass : line.numInputs;
            auto& newest = line.inputs[row * line.rowLength + line.newestSlot];

            for (size_t bin = 0; bin < tileBins; bin += lanes)
                store (Complex::load (input, row * tileBins + bin), newest, bin);

            if (blocksSincePass == 0)
                for (size_t bin = 0; bin < tileBins; bin += lanes)
                    computeBatch (line, row, bin);

            // The whole tile at once, as the few products here cost less than finding their inputs.
            const auto& batch = line.batches[row * line.blocksPerPass + blocksSincePass];
            Complex totals[vectorsPerTile];

            for (size_t vector = 0; vector < vectorsPerTile; ++vector)
                totals[vector] = load (batch, vector * lanes);

            addRecentProducts (totals, line, row, inputsSincePass);

            for (size_t vector = 0; vector < vectorsPerTile; ++vector)
                totals[vector].store (sum, row * tileBins + vector * lanes);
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
    using Vector = typename Complex::Vector;

    static constexpr size_t vectorsPerTile = tileBins / lanes;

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

        Both the loads and the multiply-adds limit this loop. So a product (a + bi)(c + di) takes three multiply-adds
        rather than four, ac, bd and (a + b)(c + d), with a + b shared by all blocks and c + d an addition, which runs
        beside them. For four blocks their sums take 12 of the 16 registers that AVX2 has, which leaves room for c but
        not for d: c is loaded once, and d as part of both instructions that use it. The sums are kept apart until the
        end, so that none waits for another: the real part is ac - bd, the imaginary one (a + b)(c + d) - ac - bd.
    */
    template <size_t numBlocks>
    static void addProducts (Complex (&totals)[numBlocks], const DelayLineView& line, size_t row, size_t bin,
                             size_t firstAge, size_t endAge, size_t firstBlock) noexcept
    {
        const auto* partitions = line.partitions + row * line.rowLength - firstBlock;
        Vector ac[numBlocks] {}, bd[numBlocks] {}, abcd[numBlocks] {}; // Sums of ac, bd and (a + b)(c + d).

        for (auto age = firstAge; age > endAge; --age)
        {
            const auto input = load (getInput (line, row, age), bin);
            const auto inputSum = input.re + input.im;

            for (size_t block = 0; block < numBlocks; ++block)
            {
                const auto& partition = partitions[line.rowLength - age - block];
                const auto c = keptInRegister (Complex::loadVector (partition.re + bin));
                const auto d = Complex::loadVector (partition.im + bin);

                ac[block] += input.re * c;
                bd[block] += input.im * d;
                abcd[block] += inputSum * (c + d);
            }
        }

        for (size_t block = 0; block < numBlocks; ++block)
            totals[block] = totals[block] + Complex { ac[block] - bd[block], abcd[block] - (ac[block] + bd[block]) };
    }

    /** Adds what the inputs since the last pass, from the oldest, contribute to the next block, for a whole tile. */
    static void addRecentProducts (Complex (&totals)[vectorsPerTile], const DelayLineView& line, size_t row,
                                   size_t numInputs) noexcept
    {
        const auto* partitions = line.partitions + row * line.rowLength;

        for (auto age = numInputs; age > 0; --age)
        {
            const auto& input = getInput (line, row, age);
            const auto& partition = partitions[line.rowLength - age];

            for (size_t vector = 0; vector < vectorsPerTile; ++vector)
            {
                const auto factor = load (partition, vector * lanes);
                totals[vector].addProduct (load (input, vector * lanes),
                                           { keptInRegister (factor.re), keptInRegister (factor.im) });
            }
        }
    }

    /** The input of a row that is `age` blocks old, 1 for the finished block, from its ring. */
    static const Tile& getInput (const DelayLineView& line, size_t row, size_t age) noexcept
    {
        const auto nextSlot = line.newestSlot + 1;
        return line.inputs[row * line.rowLength + (age > nextSlot ? nextSlot + line.rowLength - age : nextSlot - age)];
    }

    /** The same value, which the compiler then holds in a register for all of its uses, rather than load it again as
        part of each instruction that uses it. Vectors narrower than a register, as in the scalar set, are left to the
        compiler, which could not put them in one of these registers.
    */
    static Vector keptInRegister (Vector value) noexcept
    {
#if defined(__x86_64__) || defined(__i386__)
        if constexpr (sizeof (Vector) >= 16)
            asm("" : "+x"(value));
#endif
        return value;
    }

    static Complex load (const Tile& tile, size_t bin) noexcept
    {
        return Complex::load (tile.re + bin, tile.im + bin);
    }

    static void store (const Complex& value, Tile& tile, size_t bin) noexcept
    {
        value.store (Split<float> { tile.re, tile.im }, bin);
    }
};
} // namespace vortan::kernels
