#pragma once

#include <cstddef>
#include <vector>

namespace vortan
{
/** Memory for the buffers that the audio thread goes through on every call, in pages of 2 MB where the system gives
    them. A call that finds the caches cold, as it does after the other plug-ins of a session have run, would
    otherwise spend much of its time looking up the addresses of the hundreds of small pages that those buffers span.

    The buffers that are made on a thread while a Scope is open there come from the arena, one after another. They
    are freed all at once, with the arena, and must not outlive it. Only the thread that builds allocates.
*/
class BufferArena
{
public:
    BufferArena() = default;
    ~BufferArena();

    BufferArena (const BufferArena&) = delete;
    BufferArena& operator= (const BufferArena&) = delete;

    /** Aligned to a cache line. Throws std::bad_alloc when the system has no memory left. */
    void* allocate (size_t bytes);

    /** What the buffers made in it take, padding included. */
    size_t getBytesAllocated() const noexcept { return bytesAllocated; }

    /** Has the buffers made on this thread come from an arena, or with none from the heap, until it closes. */
    class Scope
    {
    public:
        explicit Scope (BufferArena* arena) noexcept;
        ~Scope();

        Scope (const Scope&) = delete;
        Scope& operator= (const Scope&) = delete;

    private:
        BufferArena* const previous;
    };

    /** The arena of the innermost Scope open on this thread, if that has one. */
    static BufferArena* getCurrent() noexcept;

private:
    struct Region
    {
        std::byte* start;
        size_t size;
    };

    std::vector<Region> regions;
    size_t usedInLast = 0;
    size_t bytesAllocated = 0;
};
} // namespace vortan
