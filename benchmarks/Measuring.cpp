/*
 * Measures what a piece of work costs in time and memory, from the C library's clocks and heap
 * statistics and from Linux's /proc/self. The work runs on the calling thread between two
 * readings, and the difference is the result.
 */
#include "Measuring.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <string>

#include <malloc.h>

namespace bench
{
namespace
{
constexpr double bytesPerMegabyte = 1.0e6;

double readStatusMegabytes (const std::string& label)
{
    std::ifstream status ("/proc/self/status");

    for (std::string word; status >> word;)
        if (double kibibytes = 0.0; word == label && status >> kibibytes)
            return kibibytes * 1024.0 / bytesPerMegabyte;

    return 0.0;
}

double getAllocatedMegabytes()
{
    // Blocks in use within the heap, plus those that malloc has mapped separately.
    const auto heap = mallinfo2();
    return (double) (heap.uordblks + heap.hblkhd) / bytesPerMegabyte;
}
} // namespace

Cost measure (const std::function<void()>& work)
{
    const auto wallStart = std::chrono::steady_clock::now();
    const auto cpuStart = std::clock();
    work();

    return { .wallSeconds = std::chrono::duration<double> (std::chrono::steady_clock::now() - wallStart).count(),
             .cpuSeconds = (double) (std::clock() - cpuStart) / CLOCKS_PER_SEC };
}

MemoryUse measureMemory (const std::function<void()>& work)
{
    malloc_trim (0);                              // Or the work would reuse pages that are resident already.
    std::ofstream ("/proc/self/clear_refs") << 5; // Starts the kernel's high-water mark afresh.

    const auto residentBefore = readStatusMegabytes ("VmRSS:");
    const auto allocatedBefore = getAllocatedMegabytes();
    work();

    return { .peakMegabytes = readStatusMegabytes ("VmHWM:") - residentBefore,
             .heldMegabytes = getAllocatedMegabytes() - allocatedBefore };
}

double getResidentMegabytes()
{
    malloc_trim (0);
    return readStatusMegabytes ("VmRSS:");
}

// Reorders its own copy. The index is rounded down: of 16384 values, 0.999 picks index 16366,
// which leaves 17 above it. There must be at least one value.
double percentile (std::vector<double> values, double fraction)
{
    const auto nth = values.begin() + (std::ptrdiff_t) (fraction * (double) (values.size() - 1));
    std::ranges::nth_element (values, nth);
    return *nth;
}
} // namespace bench
