/*
 * Builds the tables for a transform of `length` real samples, treated as length / 2 complex points
 * in rows of one vector each. The kernel set fixes the number of lanes, and with it the rows and
 * the size of each table. The bit reversal of the rows is worked out first, because both the
 * places of the rows and the lane twiddles are derived from it.
 */
#include "engine/RealFFT.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vortan::details
{
namespace
{
// The last set that fits wins, so the result depends on the order of the list; the first set is
// the fallback. A set needs at least as many rows as lanes: with 32 points, 8 lanes are too many,
// as they need 64, while 4 need only 16.
const kernels::KernelSet& findKernelSet (size_t numPoints, size_t maxLanes) noexcept
{
    const auto sets = kernels::getSupportedSets();
    const auto* best = sets.front();

    for (const auto* set : sets)
        if (set->lanes <= maxLanes && set->lanes * set->lanes <= numPoints)
            best = set;

    return *best;
}
} // namespace

/** Stores exp (-2 pi i turns). */
void RealFFT::ComplexArray::setToRoot (size_t index, double turns) noexcept
{
    // The real parts fill the array from its start and the imaginary parts from `offset`. A
    // quarter turn gives -i.
    const auto angle = -2.0 * std::numbers::pi * turns;
    values[index] = std::cos (angle);
    values[offset + index] = std::sin (angle);
}

RealFFT::RealFFT (size_t length, const kernels::KernelSet& widest, Input input)
    : numPoints (length / 2),
      kernelSet (findKernelSet (numPoints, widest.lanes)),
      numRows (numPoints / kernelSet.lanes),
      unitRowPlaces (std::max (numRows, kernels::getUnitRows (kernelSet.lanes))),
      columnTwiddles (numRows),
      laneTwiddles (numPoints),
      unitTwiddles (countUnitTwiddles (numRows, kernelSet.lanes)),
      work (kernels::getWorkSize (numPoints)),
      plan { numPoints,           unitRowPlaces.data(), columnTwiddles.read(),    laneTwiddles.read(),
             unitTwiddles.read(), work.write(),         input == Input::firstHalf },
      numForwardSweeps (kernels::countForwardSweeps (numRows, plan.firstHalfOnly)),
      numInverseSweeps (kernels::countInverseSweeps (numRows))
{
    const auto lanes = kernelSet.lanes;
    Buffer<uint32_t> rowOrder (numRows); // The bit reversal of each row's index.

    for (size_t row = 0; row < numRows; ++row)
    {
        // Takes the reversal of the index without its lowest bit, shifts it down and puts that bit
        // on top, so numRows must be a power of two. With 8 rows, row 6 gets 6 / 2 + 0 = 3, from
        // the 6 of row 3.
        rowOrder[row] = (uint32_t) (rowOrder[row / 2] / 2 + (row % 2) * (numRows / 2));
        columnTwiddles.setToRoot (row, (double) row / (double) numRows);
    }

    const auto unitRows = kernels::getUnitRows (lanes);

    // A transform with fewer rows than a unit still gets one unit, of which only the existing rows
    // are filled in.
    for (size_t unit = 0; unit < std::max (numRows / unitRows, size_t { 1 }); ++unit)
        for (size_t index = 0; index < std::min (unitRows, numRows); ++index)
            unitRowPlaces[unit * unitRows + index] =
                (uint32_t) kernels::getWorkIndex (rowOrder[kernels::getUnitRow (numRows, lanes, unit, index)] * lanes);

    // The rows are in bit-reversed order when their twiddles are applied, and the reversal undoes itself.
    for (size_t position = 0; position < numRows; ++position)
        for (size_t lane = 0; lane < lanes; ++lane)
            laneTwiddles.setToRoot (position * lanes + lane, (double) (rowOrder[position] * lane) / (double) numPoints);

    // All of the first unit, then the first half of each other, in the spectrum's order.
    const auto unitBins = unitRows * lanes;
    // The quarter turn puts the factor -i, needed to split the half-length complex spectrum into
    // that of the real samples, into the twiddle itself.
    const auto setRealTwiddle = [&] (size_t index, size_t position)
    { unitTwiddles.setToRoot (index, 0.25 + (double) getBinAt (position) / (double) length); };

    for (size_t index = 0; index < unitBins; ++index)
        setRealTwiddle (index, index);

    for (size_t index = unitBins; index < countUnitTwiddles (numRows, lanes); ++index)
    {
        // With 16 bins to a unit, index 16 is the start of unit 1, at position 16, and index 24
        // that of unit 2, at position 32.
        const auto unit = (index - unitBins / 2) / (unitBins / 2);
        setRealTwiddle (index, unit * unitBins + (index - unitBins / 2) % (unitBins / 2));
    }
}

// Half a unit for each unit and another half for the first, which is stored whole: 4 units of 16
// bins take 5 x 8 = 40. The constructor's index arithmetic relies on this layout.
size_t RealFFT::countUnitTwiddles (size_t numRows, size_t lanes) noexcept
{
    const auto unitRows = kernels::getUnitRows (lanes);
    const auto numUnits = std::max (numRows / unitRows, size_t { 1 });
    return (numUnits + 1) * unitRows * lanes / 2;
}
} // namespace vortan::details
