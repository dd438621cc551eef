#include "engine/RealFFT.h"

#include <cmath>
#include <numbers>

namespace vortan::details
{
namespace
{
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
    const auto angle = -2.0 * std::numbers::pi * turns;
    values[index] = std::cos (angle);
    values[offset + index] = std::sin (angle);
}

RealFFT::RealFFT (size_t length, const kernels::KernelSet& widest, Input input)
    : numPoints (length / 2),
      kernelSet (findKernelSet (numPoints, widest.lanes)),
      rowOrder (numPoints / kernelSet.lanes),
      columnTwiddles (rowOrder.size()),
      laneTwiddles (numPoints),
      realTwiddles (numPoints / 2 + 1),
      unitTwiddles (numPoints / 2),
      work (numPoints + 1),
      plan { numPoints,           rowOrder.data(),      columnTwiddles.read(), laneTwiddles.read(),
             realTwiddles.read(), unitTwiddles.read(), work.write(),          input == Input::firstHalf },
      numForwardSweeps (kernels::countForwardSweeps (rowOrder.size(), plan.firstHalfOnly)),
      numInverseSweeps (kernels::countInverseSweeps (rowOrder.size()))
{
    const auto lanes = kernelSet.lanes;
    const auto numRows = rowOrder.size();

    for (size_t row = 0; row < numRows; ++row)
    {
        rowOrder[row] = (uint32_t) (rowOrder[row / 2] / 2 + (row % 2) * (numRows / 2));
        columnTwiddles.setToRoot (row, (double) row / (double) numRows);

        for (size_t lane = 0; lane < lanes; ++lane)
            laneTwiddles.setToRoot (row * lanes + lane, (double) (row * lane) / (double) numPoints);
    }

    const auto realTurns = [length] (size_t bin) { return 0.25 + (double) bin / (double) length; };

    for (size_t bin = 0; bin <= numPoints / 2; ++bin)
        realTwiddles.setToRoot (bin, realTurns (bin));

    // The first half of each unit's vectors, the lanes of each side by side.
    const auto unitRows = kernels::getUnitRows (lanes);

    for (size_t index = 0; index < numPoints / 2; ++index)
    {
        const auto unit = index / (unitRows / 2 * lanes), entry = index % (unitRows / 2 * lanes);
        unitTwiddles.setToRoot (index, realTurns (getBinAt (unit * unitRows * lanes + entry)));
    }
}
} // namespace vortan::details
