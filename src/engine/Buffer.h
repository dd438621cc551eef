#pragma once

#include <cstddef>
#include <new>
#include <vector>

namespace vortan
{
/** Starts every array on a cache line, which is also the size of the widest vector that the kernels load. */
template <typename Element>
struct CacheLineAllocator
{
    using value_type = Element;
    static constexpr std::align_val_t alignment { 64 };

    CacheLineAllocator() = default;

    template <typename Other>
    CacheLineAllocator (const CacheLineAllocator<Other>&) noexcept
    {}

    Element* allocate (size_t count)
    {
        return static_cast<Element*> (::operator new (count * sizeof (Element), alignment));
    }

    void deallocate (Element* elements, size_t) noexcept { ::operator delete (elements, alignment); }

    bool operator== (const CacheLineAllocator&) const = default;
};

/** An aligned array of numbers that starts out as zeros. */
template <typename Element>
using Buffer = std::vector<Element, CacheLineAllocator<Element>>;
} // namespace vortan
