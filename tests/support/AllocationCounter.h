#pragma once

#include <cstddef>

namespace test
{
/** Counts how often the calling thread has allocated or freed heap memory, by any route, since its construction. */
class AllocationCounter
{
public:
    AllocationCounter() noexcept;

    size_t getCount() const noexcept;

private:
    size_t countAtStart;
};
} // namespace test
