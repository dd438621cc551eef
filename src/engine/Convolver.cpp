#include "engine/Convolver.h"

#include "core/NoDenormals.h"
#include "core/Platform.h"

#if JUCE_LINUX
#include <sys/prctl.h>
#endif

namespace vortan
{
namespace
{
/** The thread looks for a block this share of the interval after it is due, so that a block a little late is not
    missed.
*/
constexpr auto lookLateness = 16;

/** Convolving a block of up to this length takes less time than waking the thread and waiting for it to do so. */
constexpr size_t longestBlockToTakeBack = 2048;
} // namespace

void Convolver::Pace::handedOver (Clock::time_point time) noexcept
{
    const auto measured = time - last;
    isSteady = last != Clock::time_point {} && measured > interval / 2 && measured < 2 * interval;

    // Averaged while the pace holds, as hosts deliver their blocks with some jitter; taken as it is when it changes.
    interval = isSteady ? (3 * interval + measured) / 4 : measured;
    last = time;
    hasLooked = false;
}

std::optional<Convolver::Pace::Clock::time_point> Convolver::Pace::takeLook() noexcept
{
    if (! isSteady || std::exchange (hasLooked, true))
        return std::nullopt;

    return last + interval + interval / lookLateness;
}

//==============================================================================
Convolver::Convolver (size_t headBlockSize, size_t tailBlockSize, std::span<const float> ir, double blockPhase)
    : DoubleConvolver (headBlockSize, tailBlockSize, ir, blockPhase), WakeableThread ("ConvolutionBackground")
{
    hasThread = hasBackgroundStage() && platform::startThread (*this, Priority::highest);
}

Convolver::~Convolver()
{
    platform::joinThread (*this);
}

void Convolver::startBackgroundProcessing() noexcept
{
    if (! hasThread)
    {
        doBackgroundProcessing();
        return;
    }

    isComputing = true;
    handedOverAt.store (Pace::Clock::now().time_since_epoch().count(), std::memory_order_relaxed);
    workPosted = true;

    // Either this sees that the thread sleeps until woken, or the thread sees the work before it goes to sleep.
    if (isSleepingUntilWoken)
        wake();
}

void Convolver::waitForBackgroundProcessing() noexcept
{
    if (! std::exchange (isComputing, false))
        return;

    // The thread has not looked yet, as when the blocks come faster than it thinks. A short block is convolved here,
    // rather than woken and waited for.
    if (getBackgroundBlockSize() <= longestBlockToTakeBack && workPosted.exchange (false))
    {
        doBackgroundProcessing();
        return;
    }

    if (workPosted)
        wake(); // A longer block is left to the thread, which has not looked for it yet.

    backgroundDone.wait();
}

void Convolver::run()
{
#if JUCE_LINUX
    prctl (PR_SET_TIMERSLACK, 1UL); // A look that comes later than asked for may come too late.
#endif
    Pace pace;
    const ScopedNoDenormals noDenormals; // For the thread's life, so that each stage's own costs nothing.

    Pace::Clock::rep lastHandOver = 0;

    while (! threadShouldExit())
    {
        const auto hasWork = workPosted.exchange (false);

        // The pace counts the blocks that process() took back too, so that the next look is not missed as well.
        if (const auto handedOver = handedOverAt.load (std::memory_order_relaxed); handedOver != lastHandOver)
        {
            pace.handedOver (Pace::Clock::time_point (Pace::Clock::duration (handedOver)));
            lastHandOver = handedOver;
        }

        if (hasWork)
        {
            doBackgroundProcessing();
            backgroundDone.signal();
        }
        else if (const auto look = pace.takeLook())
        {
            if (const auto sleep = std::chrono::ceil<std::chrono::microseconds> (*look - Pace::Clock::now());
                sleep.count() > 0)
                sleepUntilWoken (sleep);
        }
        else
        {
            isSleepingUntilWoken = true;

            if (! workPosted)
                sleepUntilWoken();

            isSleepingUntilWoken = false;
        }
    }
}
} // namespace vortan
