#pragma once

#include "engine/BufferArena.h"

#include <cstddef>
#include <new>
#include <type_traits>
#include <vector>

namespace vortan
{
/** Starts every array on a cache line, which is also the size of the widest vector that the kernels load. An array
    made while a BufferArena::Scope is open comes from that scope's arena, and goes with it.
*/
template <typename Element>
struct CacheLineAllocator
{
    using value_type = Element;
    using propagate_on_container_move_assignment = std::true_type;
    using propagate_on_container_swap = std::true_type;
    static constexpr std::align_val_t alignment { 64 };

    CacheLineAllocator() noexcept = default;

    template <typename Other>
    CacheLineAllocator (const CacheLineAllocator<Other>& other) noexcept : arena (other.arena)
    {}

    Element* allocate (size_t count)
    {
        const auto bytes = count * sizeof (Element);
        return static_cast<Element*> (arena != nullptr ? arena->allocate (bytes) : ::operator new (bytes, alignment));
    }

    void deallocate (Element* elements, size_t) noexcept
    {
        if (arena == nullptr)
            ::operator delete (elements, alignment);
    }

    bool operator== (const CacheLineAllocator&) const = default;

    BufferArena* arena = BufferArena::getCurrent();
};

/** An aligned array of numbers that starts out as zeros. */
template <typename Element>
using Buffer = std::vector<Element, CacheLineAllocator<Element>>;
} // namespace vortan
