#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

/** The inner loops of the convolution. They are written once, for any vector width, and compiled once for each
    instruction set; the processor that runs the plug-in decides which set is used.
*/
namespace vortan::kernels
{
/** Complex numbers as two arrays. */
template <typename Real>
struct Split
{
    Real* re;
    Real* im;
};

/** Spectra are multiplied in tiles of this many bins: a cache line of real parts and one of imaginary parts. */
constexpr size_t tileBins = 16;

struct Tile
{
    float re[tileBins];
    float im[tileBins];
};

/** The tables and work areas for a real transform of 2 * size samples, which is done as a complex one of `size`
    points. Those points are seen as size / lanes rows of one vector each.
*/
struct FFTPlan
{
    size_t size;
    const uint32_t* rowOrder;           ///< The bit reversal of each row index.
    Split<const double> columnTwiddles; ///< exp (-2 pi i row / rows)
    Split<const double> laneTwiddles;   ///< exp (-2 pi i row lane / size), row by row.
    Split<const double> realTwiddles;   ///< -i exp (-pi i bin / size), for the lower half of the bins.
    Split<double> work;                 ///< size + 1 points.
    Split<double> result;               ///< size + 1 points.
    bool firstHalfOnly;                 ///< The second half of the samples is taken as zeros, and not read.
};

/** The radix-4 passes over the columns of a transform with this many rows, before the last one. */
constexpr size_t countColumnPasses (size_t numRows) noexcept
{
    size_t count = 0;

    for (auto groupRows = numRows; groupRows > 8; groupRows /= 4)
        ++count;

    return count;
}

/** Whether the forward transform loads its samples in its first pass over the columns, which sees that half of them
    are zeros.
*/
constexpr bool loadsInFirstPass (size_t numRows, bool firstHalfOnly) noexcept
{
    return firstHalfOnly && countColumnPasses (numRows) > 0;
}

/** A transform goes over its work area in sweeps of about equal cost, which a caller may spread over time: the
    forward one loads, passes over the columns, the last of them, the rows, and separates the spectra; the inverse one
    combines the spectra, then passes as the forward one does and stores.
*/
constexpr size_t countForwardSweeps (size_t numRows, bool firstHalfOnly) noexcept
{
    return countColumnPasses (numRows) + (loadsInFirstPass (numRows, firstHalfOnly) ? 3 : 4);
}

constexpr size_t countInverseSweeps (size_t numRows) noexcept
{
    return countColumnPasses (numRows) + 3;
}

/** How many blocks' sums are computed in one pass over the past; see SpectralDelayLine. */
constexpr size_t batchBlocks = 4;

/** A SpectralDelayLine at the moment when a block has been finished. Each array has one row for each tile of the
    spectrum, so that a sum over time reads memory from front to back.
*/
struct DelayLineView
{
    Tile* inputs;           ///< Rings of rowLength tiles, in which time runs upwards.
    const Tile* partitions; ///< Rows of rowLength tiles, from the last partition to the first.
    Tile* batches;          ///< Rows of batchBlocks tiles: what the inputs up to the row's last pass add to each block.
    size_t numRows;
    size_t rowLength;        ///< Includes batchBlocks - 1 partitions of zeros beyond the end of the response.
    size_t newestSlot;       ///< Where in the rings the finished block goes.
    size_t numInputs;        ///< How many blocks count, the finished one among them.
    size_t phase;            ///< Counts blocks; the rows take turns at their passes by it.
    size_t firstRow, endRow; ///< The rows to advance now; a block may be spread over several calls.
};

struct KernelSet
{
    const char* name;

    /** Doubles in one vector. A complex transform needs at least the square of this many points. */
    size_t lanes;

    /** Each runs the sweeps from the first up to the end. */
    void (*forwardFFT) (const FFTPlan&, const float* samples, Split<float> spectrum, size_t firstSweep,
                        size_t endSweep) noexcept;
    void (*inverseFFT) (const FFTPlan&, Split<const float> spectrum, float* samples, size_t firstSweep,
                        size_t endSweep) noexcept;

    /** Stores the input, and writes the sum of each input so far times the partition of its age. */
    void (*advanceDelayLine) (const DelayLineView&, Split<const float> input, Split<float> sum) noexcept;

    /** result = sum + a * b */
    void (*complexMultiplyAccumulate) (Split<float> result, Split<const float> sum, Split<const float> a,
                                       Split<const float> b, size_t numTiles) noexcept;
};

/** The sets that this processor can run, from the scalar one to the fastest. */
std::span<const KernelSet* const> getSupportedSets() noexcept;

inline const KernelSet& getFastestSet() noexcept
{
    return *getSupportedSets().back();
}
} // namespace vortan::kernels
