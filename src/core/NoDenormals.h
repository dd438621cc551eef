#pragma once

#include <xmmintrin.h>

namespace vortan
{
/** While it lives, the vector unit treats numbers too small to be normal as zero, in its input and its results: a
    recursion that decays towards silence then costs no more than sound. It writes the control register only where
    that is needed, which is dear, and so costs next to nothing inside a block that has already set it. One thread.
*/
class ScopedNoDenormals
{
public:
    ScopedNoDenormals() noexcept
        : previous (_mm_getcsr()),
          changes ((previous & (flushToZero | denormalsAreZero)) != (flushToZero | denormalsAreZero))
    {
        if (changes)
            _mm_setcsr (previous | flushToZero | denormalsAreZero);
    }

    ~ScopedNoDenormals()
    {
        if (changes)
            _mm_setcsr (previous);
    }

    ScopedNoDenormals (const ScopedNoDenormals&) = delete;
    ScopedNoDenormals& operator= (const ScopedNoDenormals&) = delete;

private:
    static constexpr unsigned int flushToZero = 0x8000, denormalsAreZero = 0x0040;

    const unsigned int previous;
    const bool changes;
};
} // namespace vortan
