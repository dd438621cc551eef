/*
 * Offers the processor's kernel sets as a prefix of one static array, ordered by lanes, so that
 * narrowing the choice only shortens a span and allocates nothing.
 */
#include "engine/kernels/KernelSets.h"

#include <atomic>
#include <limits>

namespace vortan::kernels
{
namespace
{
constexpr auto scalarSet = makeKernelSet<1> ("scalar");
constexpr auto baselineSet = makeKernelSet<2> ("128-bit");

std::atomic<size_t> mostLanes { std::numeric_limits<size_t>::max() };

std::span<const KernelSet* const> getSetsOfThisProcessor() noexcept
{
#if defined(__x86_64__)
    static constexpr const KernelSet* sets[] { &scalarSet, &baselineSet, &avx2Set, &avx512Set };

    // Each check presumes the one before it: without AVX2 and FMA, AVX-512 is not even asked
    // about.
    if (! (__builtin_cpu_supports ("avx2") && __builtin_cpu_supports ("fma")))
        return { sets, 2 };

    // The first processors with AVX-512 slow down the whole core while they use it. Those with VBMI2 no longer do.
    if (! (__builtin_cpu_supports ("avx512f") && __builtin_cpu_supports ("avx512vbmi2")))
        return { sets, 3 };
#else
    static constexpr const KernelSet* sets[] { &scalarSet, &baselineSet };
#endif

    return sets;
}
} // namespace

std::span<const KernelSet* const> getSupportedSets() noexcept
{
    auto sets = getSetsOfThisProcessor();

    // The scalar set stays whatever the limit, so back() is valid on the result. A limit of 5
    // drops the 8 lanes and keeps the 4.
    while (sets.size() > 1 && sets.back()->lanes > mostLanes.load (std::memory_order_relaxed))
        sets = sets.first (sets.size() - 1);

    return sets;
}

void allowLanesUpTo (size_t lanes) noexcept
{
    mostLanes = lanes;
}
} // namespace vortan::kernels
