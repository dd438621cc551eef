#pragma once

#include <functional>
#include <vector>

namespace bench
{
struct Cost
{
    double wallSeconds = 0.0;
    double cpuSeconds = 0.0; ///< Of all threads together. On a busy machine this is the figure to trust.
};

Cost measure (const std::function<void()>& work);

struct MemoryUse
{
    double peakMegabytes = 0.0; ///< How far the resident memory rose while the work ran.
    double heldMegabytes = 0.0; ///< How much more is allocated after the work than before.
};

MemoryUse measureMemory (const std::function<void()>& work);

/** The process's resident memory, once the heap has given back to the system what it can. */
double getResidentMegabytes();

/** @param fraction  0.5 for the median */
double percentile (std::vector<double> values, double fraction);
} // namespace bench
