/*
 * Lets one thread sleep until another signals it; signals that pile up before a wait merge into
 * one. Windows leaves this to an auto-reset event. On Linux one atomic word holds the state: the
 * waiter marks it as sleeping before it enters the kernel, and the signaller makes the wake-up
 * call only if it finds that mark.
 */
#include "core/WakeEvent.h"

#if JUCE_WINDOWS
#include <windows.h>
#else
#include <cerrno>
#include <chrono>
#include <ctime>
#include <linux/futex.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace platform
{
#if JUCE_WINDOWS
WakeEvent::WakeEvent() : handle (CreateEventW (nullptr, FALSE, FALSE, nullptr))
{
    if (handle == nullptr)
        throw std::bad_alloc();
}

WakeEvent::~WakeEvent()
{
    CloseHandle (handle);
}

void WakeEvent::signal() noexcept
{
    SetEvent (handle);
}

bool WakeEvent::wait (int timeoutMs) noexcept
{
    return WaitForSingleObject (handle, timeoutMs < 0 ? INFINITE : (DWORD) timeoutMs) == WAIT_OBJECT_0;
}

bool WakeEvent::waitFor (std::chrono::microseconds timeout) noexcept
{
    // Negative time-outs become 0, since wait would take them as for ever. Rounding up turns 200
    // microseconds into 1 ms, not into a poll with 0.
    return wait ((int) std::chrono::ceil<std::chrono::milliseconds> (std::max (timeout, {})).count());
}
#else
namespace
{
/** Sleeps while the word holds the value, and at most until the deadline, if there is one. */
void sleepWhile (std::atomic<uint32_t>& word, uint32_t value, const timespec* deadline) noexcept
{
    // The kernel compares the word with the value before it sleeps, so a signal that arrives just
    // before the call is not missed. The deadline is absolute, so going back to sleep after an
    // early wake-up does not prolong the wait.
    syscall (SYS_futex, reinterpret_cast<uint32_t*> (&word), FUTEX_WAIT_BITSET_PRIVATE, value, deadline, nullptr,
             FUTEX_BITSET_MATCH_ANY);
}

void wakeOne (std::atomic<uint32_t>& word) noexcept
{
    syscall (SYS_futex, reinterpret_cast<uint32_t*> (&word), FUTEX_WAKE_PRIVATE, 1, nullptr, nullptr, 0);
}

timespec getDeadline (std::chrono::microseconds timeout) noexcept
{
    timespec now {};
    clock_gettime (CLOCK_MONOTONIC, &now);
    // At 900000000 ns past the second, 250 ms more gives 1150000000 ns, which carries over as one
    // second and 150000000 ns.
    const auto nanoseconds = (long long) now.tv_nsec + (long long) std::max<long long> (timeout.count(), 0) * 1000;
    return { now.tv_sec + (time_t) (nanoseconds / 1000000000), (long) (nanoseconds % 1000000000) };
}

bool hasPassed (const timespec& deadline) noexcept
{
    timespec now {};
    clock_gettime (CLOCK_MONOTONIC, &now);
    return now.tv_sec > deadline.tv_sec || (now.tv_sec == deadline.tv_sec && now.tv_nsec >= deadline.tv_nsec);
}
} // namespace

WakeEvent::WakeEvent() = default;
WakeEvent::~WakeEvent() = default;

void WakeEvent::signal() noexcept
{
    if (state.exchange (signalled, std::memory_order_acq_rel) == sleeping)
        wakeOne (state);
}

bool WakeEvent::wait (int timeoutMs) noexcept
{
    if (timeoutMs < 0)
        return waitUntil (nullptr);

    const auto deadline = getDeadline (std::chrono::milliseconds (timeoutMs));
    return waitUntil (&deadline);
}

bool WakeEvent::waitFor (std::chrono::microseconds timeout) noexcept
{
    const auto deadline = getDeadline (timeout);
    return waitUntil (&deadline);
}

bool WakeEvent::waitUntil (const timespec* deadline) noexcept
{
    for (;;)
    {
        auto current = state.load (std::memory_order_acquire);

        // A pending signal is taken before the deadline is looked at, so even a time-out of 0
        // finds it.
        if (current == signalled)
        {
            if (state.compare_exchange_weak (current, clear, std::memory_order_acquire))
                return true;

            continue;
        }

        // The exchange fails if a signal came in, or spuriously; either way the state has to be
        // read again.
        if (current == clear && ! state.compare_exchange_weak (current, sleeping, std::memory_order_acquire))
            continue;

        if (deadline != nullptr && hasPassed (*deadline))
        {
            // Only a signal can have changed the state since; the next turn then takes it.
            if (auto expected = (uint32_t) sleeping; state.compare_exchange_strong (expected, clear))
                return false;

            continue;
        }

        // A return from here proves nothing, as the kernel may wake a thread early; the next turn
        // decides by the state.
        sleepWhile (state, sleeping, deadline);
    }
}
#endif
} // namespace platform
