#pragma once

#include <juce_core/juce_core.h>

#include <atomic>
#include <chrono>
#include <ctime>

namespace platform
{
/** Wakes one waiting thread. Unlike juce::WaitableEvent, signalling takes no lock, so the audio thread may do it:
    on Linux it is a futex, on Windows an event object of the system's. A signal that finds no thread waiting is kept
    for the next wait, and one wait consumes it.
*/
class WakeEvent
{
public:
    WakeEvent();
    ~WakeEvent();

    WakeEvent (const WakeEvent&) = delete;
    WakeEvent& operator= (const WakeEvent&) = delete;

    /** Never blocks, and costs no system call while nobody waits. Any thread. */
    void signal() noexcept;

    /** @param timeoutMs  how long to wait at most; negative for ever
        @returns whether the event was signalled, false after a time-out. One thread at a time.
    */
    bool wait (int timeoutMs = -1) noexcept;

    /** The same with a finer time-out, which Windows rounds up to whole milliseconds. */
    bool waitFor (std::chrono::microseconds timeout) noexcept;

private:
#if JUCE_WINDOWS
    void* handle;
#else
    bool waitUntil (const timespec* deadline) noexcept;

    enum State : uint32_t
    {
        clear,
        signalled,
        sleeping ///< Clear, with the waiter asleep in the kernel.
    };

    std::atomic<uint32_t> state { clear };
#endif
};

/** A thread that sleeps on a WakeEvent. Stopping it, in any of juce::Thread's ways, wakes it. */
class WakeableThread : public juce::Thread, private juce::Thread::Listener
{
public:
    explicit WakeableThread (const juce::String& name) : Thread (name) { addListener (this); }
    ~WakeableThread() override { removeListener (this); }

    /** Never blocks. Any thread. */
    void wake() noexcept { wakeEvent.signal(); }

protected:
    /** Returns true when woken, false after the time-out. The thread itself only. */
    bool sleepUntilWoken (int timeoutMs = -1) noexcept { return wakeEvent.wait (timeoutMs); }
    bool sleepUntilWoken (std::chrono::microseconds timeout) noexcept { return wakeEvent.waitFor (timeout); }

private:
    void exitSignalSent() override { wakeEvent.signal(); }

    WakeEvent wakeEvent;
};
} // namespace platform
