/*
 * Counts the heap calls of each thread by intercepting the allocator, through hooks in sanitized
 * builds and through replacements of the C library's functions in others. A counter notes the
 * thread's total when constructed and later returns the difference, so counters can overlap.
 */
#include "support/AllocationCounter.h"

#include "support/Sanitizers.h"

#include <cstdlib>

namespace
{
// Needs no constructor to run, so even allocations made during start-up can count.
thread_local size_t heapCalls = 0;
}

#if IS_SANITIZED

// The sanitizers own the allocator, and report to these hooks.
extern "C" int __sanitizer_install_malloc_and_free_hooks (void (*) (const volatile void*, size_t),
                                                          void (*) (const volatile void*));

[[maybe_unused]] static const auto hooksAreInstalled = __sanitizer_install_malloc_and_free_hooks (
    [] (const volatile void*, size_t) { ++heapCalls; }, [] (const volatile void*) { ++heapCalls; });

#else

// A program's own definitions take the place of the C library's, for operator new too.
extern "C" {
// glibc's own entry points, since a replacement that called malloc() would call itself.
void* __libc_malloc (size_t);
void* __libc_calloc (size_t, size_t);
void* __libc_realloc (void*, size_t);
void* __libc_memalign (size_t, size_t);
void __libc_free (void*);

void* malloc (size_t size) noexcept
{
    ++heapCalls;
    return __libc_malloc (size);
}

void* calloc (size_t count, size_t size) noexcept
{
    ++heapCalls;
    return __libc_calloc (count, size);
}

void* realloc (void* memory, size_t size) noexcept
{
    ++heapCalls;
    return __libc_realloc (memory, size);
}

void* aligned_alloc (size_t alignment, size_t size) noexcept
{
    ++heapCalls;
    return __libc_memalign (alignment, size);
}

void free (void* memory) noexcept
{
    // Freeing null does nothing to the heap, so it does not count.
    heapCalls += memory != nullptr ? 1 : 0;
    __libc_free (memory);
}
}

#endif

namespace test
{
AllocationCounter::AllocationCounter() noexcept : countAtStart (heapCalls) {}

size_t AllocationCounter::getCount() const noexcept
{
    return heapCalls - countAtStart;
}
} // namespace test
