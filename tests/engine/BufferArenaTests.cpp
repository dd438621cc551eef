#include "engine/Buffer.h"

#include "support/Test.h"

#include <algorithm>

namespace
{
using vortan::Buffer;
using vortan::BufferArena;

TEST (BufferArena, HoldsTheBuffersMadeInItsScopeApartAndFreesEachKindRightly)
{
    BufferArena arena;
    std::vector<Buffer<float>> inArena;
    Buffer<float> onHeap (1000, 3.0f);

    {
        const BufferArena::Scope scope (&arena);

        // Sizes that leave a region part full, one longer than a huge page that no longer fits in it, and one that
        // fits in what the longer one leaves of its own region.
        for (const size_t count : { 1, 100, 4096, 300'000, 700'000, 5 })
            inArena.emplace_back (count, (float) count);

        {
            const BufferArena::Scope heapScope (nullptr);
            const Buffer<float> nested (64);
            EXPECT_EQ (nested.get_allocator().arena, nullptr);
        }

        EXPECT_EQ (BufferArena::getCurrent(), &arena);
        EXPECT_GE (arena.getBytesAllocated(), (1 + 100 + 4096 + 300'000 + 700'000 + 5) * sizeof (float));
    }

    EXPECT_EQ (BufferArena::getCurrent(), nullptr);
    EXPECT_EQ (Buffer<float> (8).get_allocator().arena, nullptr);

    for (size_t i = 0; i < inArena.size(); ++i)
    {
        const auto& buffer = inArena[i];
        EXPECT_EQ (buffer.get_allocator().arena, &arena);
        EXPECT_EQ ((size_t) buffer.data() % 64, 0u);
        EXPECT_TRUE (std::ranges::all_of (buffer, [&] (float x) { return x == (float) buffer.size(); }));

        for (size_t j = 0; j < i; ++j)
            EXPECT_TRUE (buffer.data() + buffer.size() <= inArena[j].data()
                         || inArena[j].data() + inArena[j].size() <= buffer.data());
    }

    // A swap takes the arena along with the samples, so that each is freed where it came from.
    inArena[1].swap (onHeap);
    EXPECT_EQ (onHeap.get_allocator().arena, &arena);
    EXPECT_EQ (inArena[1].get_allocator().arena, nullptr);
    EXPECT_EQ (inArena[1].size(), 1000u);
    inArena.clear();
}
} // namespace
