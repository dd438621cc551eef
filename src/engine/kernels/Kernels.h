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
    const uint32_t* unitRowPlaces;      ///< Where each row of each unit lies in the work area, once the columns'
                                        ///< passes have left the rows in bit-reversed order: unitRows per unit.
    Split<const double> columnTwiddles; ///< exp (-2 pi i row / rows)
    Split<const double> laneTwiddles;   ///< exp (-2 pi i row lane / size), in the rows' bit-reversed order.
    Split<const double> unitTwiddles;   ///< -i exp (-pi i bin / size) in the spectrum's order, for the first unit
                                        ///< and the first half of each other unit.
    Split<double> work;                 ///< size + 1 points, and the gaps among them.
    bool firstHalfOnly;                 ///< The second half of the samples is taken as zeros, and not read.
};

/** A long transform's work area leaves a gap of a cache line after each 4 KiB of parts. The points that a pass
    combines lie a power of two apart, and without the gaps a load would often wait for an earlier store to an address
    that only looks the same to the processor, by its last 12 bits.
*/
constexpr size_t workStretch = 512, workGap = 8;

/** Where a point lies in the work area. */
constexpr size_t getWorkIndex (size_t point) noexcept
{
    return point + point / workStretch * workGap;
}

/** The work area of a transform of this many points, and one more. */
constexpr size_t getWorkSize (size_t numPoints) noexcept
{
    return getWorkIndex (numPoints) + 1;
}

/*  The spectrum's order.

    The real spectrum's bins k and size - k both follow from the complex transform's points k and size - k. So the
    rows of the complex result are taken in units of rows whose mirrors are among them, each row beside its mirror,
    and after the transposition each vector of the unit holds the mirror image of another vector of it, with
    neighbouring lanes exchanged. A unit is transformed, separated and stored in one go, the vectors of its square one
    after the other. Products of spectra take the bins one by one, so their order does not matter, as long as the
    inverse transform takes the same. Bin 0 is stored first and bin `size` last.

    The first unit begins with row 0 and the middle row, which are their own mirrors.

    These have internal linkage: the kernels of each instruction set keep a copy of their own.
*/

/** The rows of a unit: one square, or two single rows without vectors. */
static constexpr size_t getUnitRows (size_t lanes) noexcept
{
    return lanes > 1 ? lanes : 2;
}

/** Row `index` of a unit of a transform with this many rows. */
static constexpr size_t getUnitRow (size_t numRows, size_t lanes, size_t unit, size_t index) noexcept
{
    const auto first = unit * (getUnitRows (lanes) / 2);

    if (unit == 0 && index < 2)
        return index == 0 ? 0 : numRows / 2;

    return index % 2 == 0 ? first + index / 2 : numRows - first - index / 2;
}

/** Which bin of the real spectrum a transform of 2 * numPoints samples stores at a position, from 0 to numPoints. */
static constexpr size_t getBinAt (size_t numPoints, size_t lanes, size_t position) noexcept
{
    if (position >= numPoints)
        return position;

    const auto unitBins = getUnitRows (lanes) * lanes;
    const auto entry = position % unitBins, vector = entry / lanes;
    const auto numRows = numPoints / lanes;

    return getUnitRow (numRows, lanes, position / unitBins, vector / lanes * lanes + entry % lanes)
           + numRows * (vector % lanes);
}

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
    forward one loads, passes over the columns, the last of them, and the rows, which it separates into the real
    spectrum as it goes; the inverse one undoes these steps in the opposite order, and stores in its last.
*/
constexpr size_t countForwardSweeps (size_t numRows, bool firstHalfOnly) noexcept
{
    return countColumnPasses (numRows) + (loadsInFirstPass (numRows, firstHalfOnly) ? 2 : 3);
}

constexpr size_t countInverseSweeps (size_t numRows) noexcept
{
    return countColumnPasses (numRows) + 2;
}

/** How many blocks' sums are computed at once in a pass over the past; see SpectralDelayLine. A pass may serve a
    multiple of them, in turns over the same inputs, which the first turn leaves in the cache.
*/
constexpr size_t batchBlocks = 4;

/** A SpectralDelayLine at the moment when a block has been finished. Each array has one row for each tile of the
    spectrum, so that a sum over time reads memory from front to back.
*/
struct DelayLineView
{
    Tile* inputs;           ///< Rings of rowLength tiles, in which time runs upwards.
    const Tile* partitions; ///< Rows of rowLength tiles, from the last partition to the first.
    Tile* batches;          ///< Rows of blocksPerPass tiles: what the inputs up to the row's last pass add to each
                            ///< block.
    size_t numRows;
    size_t rowLength;        ///< Includes blocksPerPass - 1 partitions of zeros beyond the end of the response.
    size_t blocksPerPass;    ///< A multiple of batchBlocks, and a power of two.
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

/** The sets that this processor can run, from the scalar one to the fastest, up to the widest allowed. */
std::span<const KernelSet* const> getSupportedSets() noexcept;

/** Leaves out the sets of more lanes from the convolvers made from now on, as to measure narrower ones where wider
    ones run. Before any convolver is made.
*/
void allowLanesUpTo (size_t lanes) noexcept;

inline const KernelSet& getFastestSet() noexcept
{
    return *getSupportedSets().back();
}
} // namespace vortan::kernels
