#pragma once

#include "engine/kernels/FFTKernels.h"
#include "engine/kernels/ProductKernels.h"

namespace vortan::kernels
{
/** Each width is instantiated in exactly one file, which is compiled for the instruction set that it needs. The
    kernels call nothing that does not depend on the width: the linker could otherwise hand a copy made with wide
    instructions to code that runs on any processor.
*/
template <size_t lanes>
constexpr KernelSet makeKernelSet (const char* name)
{
    using Products = ProductKernels<2 * lanes>;

    return { name,
             lanes,
             FFTKernels<lanes>::forward,
             FFTKernels<lanes>::inverse,
             Products::advanceDelayLine,
             Products::complexMultiplyAccumulate };
}

extern const KernelSet avx2Set;
extern const KernelSet avx512Set;
} // namespace vortan::kernels
