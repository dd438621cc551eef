#include "engine/kernels/KernelSets.h"

namespace vortan::kernels
{
namespace
{
constexpr auto scalarSet = makeKernelSet<1> ("scalar");
constexpr auto baselineSet = makeKernelSet<2> ("128-bit");
} // namespace

std::span<const KernelSet* const> getSupportedSets() noexcept
{
#if defined(__x86_64__)
    static constexpr const KernelSet* sets[] { &scalarSet, &baselineSet, &avx2Set, &avx512Set };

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
} // namespace vortan::kernels
