/*
 * Instantiates the kernels for eight doubles or sixteen floats per vector.
 */
#include "engine/kernels/KernelSets.h"

#if defined(__x86_64__)
constinit const vortan::kernels::KernelSet vortan::kernels::avx512Set = makeKernelSet<8> ("AVX-512");
#endif
