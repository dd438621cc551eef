#pragma once

#include "engine/kernels/ComplexVector.h"

namespace vortan::kernels
{
/** Products of spectra in single precision, `lanes` bins at a time. */
template <size_t lanes>
class ProductKernels
{
public:
    /** Adds the oldest term first: in a response that decays those are the smallest, which rounds best. */
    [[gnu::flatten]] static void sumProducts (Split<float> result, const ProductSum& sharedSum) noexcept
    {
        const auto sum = sharedSum;

        for (size_t row = 0; row < sum.numRows; ++row)
        {
            const auto* inputs = sum.inputs + row * sum.rowLength;
            const auto* partitions = sum.partitions + (row + 1) * sum.rowLength - sum.numTerms;
            auto slot = sum.firstInput;
            Complex totals[vectorsPerTile] {};

            for (size_t term = 0; term < sum.numTerms; ++term)
            {
                for (size_t i = 0; i < vectorsPerTile; ++i)
                    totals[i] = totals[i] + load (inputs[slot], i) * load (partitions[term], i);

                slot = slot + 1 == sum.rowLength ? 0 : slot + 1;
            }

            for (size_t i = 0; i < vectorsPerTile; ++i)
                totals[i].store (result, row * tileBins + i * lanes);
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
    static constexpr auto vectorsPerTile = tileBins / lanes;

    static Complex load (const Tile& tile, size_t vector) noexcept
    {
        return Complex::load (tile.re + vector * lanes, tile.im + vector * lanes);
    }
};
} // namespace vortan::kernels
