#pragma once

#include <juce_core/juce_core.h>

namespace vortan
{
/** Owns an object that the audio thread uses and another thread replaces. The audio thread marks what it is using and
    never waits or frees; the other thread waits for the mark to go, which is at once when no audio runs.
*/
template <typename Object>
class Published
{
public:
    /** Keeps the object that was current at its construction alive. Audio thread only, and one at a time. */
    class ScopedUse
    {
    public:
        explicit ScopedUse (Published& published) noexcept : inUse (published.inUse)
        {
            // The mark only protects an object that was still current after it had been set.
            do
            {
                object = published.current;
                inUse = object;
            } while (object != published.current);
        }

        ~ScopedUse() { inUse = nullptr; }

        /** Null while nothing is published. */
        Object* get() const noexcept { return object; }

    private:
        std::atomic<Object*>& inUse;
        Object* object = nullptr;

        JUCE_DECLARE_NON_COPYABLE (ScopedUse)
    };

    /** Publishes an object, or nothing, and destroys the previous one. One thread at a time. */
    void replace (std::unique_ptr<Object> next)
    {
        current = next.get();

        while (owned != nullptr && inUse == owned.get())
            juce::Thread::sleep (1);

        owned = std::move (next);
    }

    /** Any thread. */
    bool isPresent() const noexcept { return current != nullptr; }

private:
    std::unique_ptr<Object> owned;
    std::atomic<Object*> current { nullptr }, inUse { nullptr };
};
} // namespace vortan
