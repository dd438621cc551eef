#include "engine/BufferArena.h"

#include <algorithm>
#include <cstdint>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define BUFFER_ARENA_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BUFFER_ARENA_UNDER_ASAN 1
#endif
#endif

#if defined(__linux__) && ! defined(BUFFER_ARENA_UNDER_ASAN)
#include <sys/mman.h>
#define BUFFER_ARENA_MAPS_HUGE_PAGES 1
#endif

namespace vortan
{
namespace
{
constexpr size_t hugePageSize = (size_t) 2 << 20;
constexpr size_t alignment = 64;

thread_local BufferArena* currentArena = nullptr;

#if defined(BUFFER_ARENA_UNDER_ASAN)
/** Each buffer is then a block of its own, so that a kernel that runs past the end of one is caught. */
constexpr bool eachBufferApart = true;
#else
constexpr bool eachBufferApart = false;
#endif

constexpr size_t roundUp (size_t bytes, size_t multiple) noexcept
{
    return (bytes + multiple - 1) / multiple * multiple;
}

#if defined(BUFFER_ARENA_MAPS_HUGE_PAGES)
/** Aligned to a huge page, so that every whole one in it can be backed by one. */
std::byte* mapRegion (size_t size)
{
    const auto mappedSize = size + hugePageSize;
    auto* mapped = mmap (nullptr, mappedSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);

    if (mapped == MAP_FAILED)
        throw std::bad_alloc();

    auto* const first = static_cast<std::byte*> (mapped);
    const auto address = reinterpret_cast<uintptr_t> (first);
    auto* const start = first + (roundUp (address, hugePageSize) - address);
    auto* const end = start + size;

    // What lies before and after the aligned region goes back. The hint fails harmlessly where the system has no
    // huge pages for it: the region then has small ones, as any other memory.
    if (start > first)
        munmap (first, (size_t) (start - first));

    if (first + mappedSize > end)
        munmap (end, (size_t) (first + mappedSize - end));

    madvise (start, size, MADV_HUGEPAGE);
    return start;
}

void unmapRegion (std::byte* start, size_t size) noexcept
{
    munmap (start, size);
}
#else
// Large pages need a privilege here that users do not have: the buffers lie together in ordinary memory.
std::byte* mapRegion (size_t size)
{
    return static_cast<std::byte*> (::operator new (size, std::align_val_t { alignment }));
}

void unmapRegion (std::byte* start, size_t) noexcept
{
    ::operator delete (start, std::align_val_t { alignment });
}
#endif
} // namespace

BufferArena::~BufferArena()
{
    for (const auto& region : regions)
        unmapRegion (region.start, region.size);
}

void* BufferArena::allocate (size_t bytes)
{
    bytes = roundUp (std::max<size_t> (bytes, 1), alignment);

    if (eachBufferApart || regions.empty() || regions.back().size - usedInLast < bytes)
    {
        // A region is a whole number of huge pages, so that none of them is shared with other memory.
        const auto size = eachBufferApart ? bytes : roundUp (bytes, hugePageSize);
        regions.reserve (regions.size() + 1);
        regions.push_back ({ mapRegion (size), size });
        usedInLast = 0;
    }

    auto* const result = regions.back().start + usedInLast;
    usedInLast += bytes;
    bytesAllocated += bytes;
    return result;
}

BufferArena::Scope::Scope (BufferArena* arena) noexcept : previous (currentArena)
{
    currentArena = arena;
}

BufferArena::Scope::~Scope()
{
    currentArena = previous;
}

BufferArena* BufferArena::getCurrent() noexcept
{
    return currentArena;
}
} // namespace vortan
