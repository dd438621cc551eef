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
};

/** A sum of products of past input spectra with the response's partitions. Both are stored as one row of `rowLength`
    tiles for each tile of the spectrum, so that the sum reads memory from front to back.
*/
struct ProductSum
{
    const Tile* inputs;     ///< Each row is a ring in which time runs upwards.
    const Tile* partitions; ///< Each row runs from the last partition to the first.
    size_t numRows;
    size_t rowLength;
    size_t firstInput; ///< Where in the ring the oldest input of the sum is.
    size_t numTerms;   ///< The sum takes this many partitions from the end of each row.
};

struct KernelSet
{
    const char* name;

    /** Doubles in one vector. A complex transform needs at least the square of this many points. */
    size_t lanes;

    void (*forwardFFT) (const FFTPlan&, const float* samples, Split<float> spectrum) noexcept;
    void (*inverseFFT) (const FFTPlan&, Split<const float> spectrum, float* samples) noexcept;
    void (*sumProducts) (Split<float> result, const ProductSum&) noexcept;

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
