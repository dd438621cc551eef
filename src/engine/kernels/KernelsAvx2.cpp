/*
 * Instantiates the kernels for four doubles or eight floats per vector.
 */
#include "engine/kernels/KernelSets.h"

#if defined(__x86_64__)
constinit const vortan::kernels::KernelSet vortan::kernels::avx2Set = makeKernelSet<4> ("AVX2");
#endif
