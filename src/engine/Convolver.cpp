#include "engine/Convolver.h"

#include "core/Platform.h"

#if JUCE_LINUX
#include <sys/prctl.h>
#endif

namespace vortan
{
namespace
{
/** The thread looks again at this share of the interval between blocks while one is late. */
constexpr auto looksPerInterval = 16;

/** It first looks this many steps before the next block is due: a little early, so that it is not late. */
constexpr auto stepsEarly = 2;

/** After so many looks in vain it sleeps until it is woken, as while the input is silent. */
constexpr auto looksBeforeSleeping = 3 * looksPerInterval;
} // namespace

void Convolver::Pace::found (Clock::time_point now) noexcept
{
    if (lastFound != Clock::time_point {})
    {
        const auto measured = now - lastFound;
        const auto isSteady = measured > interval / 2 && measured < 2 * interval;

        // Averaged while the pace holds, since each was found up to a step late; taken as it is when it changes.
        interval = isSteady ? (3 * interval + measured) / 4 : measured;
    }

    lastFound = now;
    looksMissed = 0;
}

std::optional<std::chrono::microseconds> Convolver::Pace::nextLook (Clock::time_point now) noexcept
{
    if (interval == Clock::duration {} || looksMissed++ >= looksBeforeSleeping)
        return std::nullopt;

    const auto step = interval / looksPerInterval;
    const auto firstLook = lastFound + interval - stepsEarly * step;
    return std::chrono::ceil<std::chrono::microseconds> (std::max (firstLook - now, step));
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
    workPosted = true;

    // Either this sees that the thread sleeps until woken, or the thread sees the work before it goes to sleep.
    if (isSleepingUntilWoken)
        wake();
}

void Convolver::waitForBackgroundProcessing() noexcept
{
    if (! std::exchange (isComputing, false))
        return;

    if (workPosted)
        wake(); // It has not looked yet, and the blocks come faster than it thinks.

    backgroundDone.wait();
}

void Convolver::run()
{
#if JUCE_LINUX
    prctl (PR_SET_TIMERSLACK, 1UL); // A look that comes later than asked for may come too late.
#endif
    Pace pace;

    while (! threadShouldExit())
    {
        if (workPosted.exchange (false))
        {
            pace.found (Pace::Clock::now());
            doBackgroundProcessing();
            backgroundDone.signal();
        }
        else if (const auto sleep = pace.nextLook (Pace::Clock::now()))
        {
            sleepUntilWoken (*sleep);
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
