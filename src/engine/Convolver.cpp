#include "engine/Convolver.h"

#include "core/NoDenormals.h"
#include "core/Platform.h"

#include <algorithm>

#if JUCE_LINUX
#include <sys/prctl.h>
#endif

namespace vortan
{
namespace
{
/** Convolving a block of up to this length takes less time than waking the thread and waiting for it to do so. */
constexpr size_t longestBlockToTakeBack = 2048;
} // namespace

void Convolver::Pace::handedOver (Clock::time_point time, size_t blocks) noexcept
{
    const auto measured = (time - last) / (Clock::rep) std::max<size_t> (blocks, 1);
    isSteady = last != Clock::time_point {} && measured > interval / 2 && measured < 2 * interval;

    // Averaged while the pace holds, as hosts deliver their blocks with some jitter; taken as it is when it changes.
    interval = isSteady ? (3 * interval + measured) / 4 : measured;
    last = time;
    hasLooked = false;
}

void Convolver::Pace::convolved (Clock::duration time) noexcept
{
    work = work == Clock::duration {} ? time : (7 * work + time) / 8;
}

std::optional<Convolver::Pace::Clock::time_point> Convolver::Pace::getLook() const noexcept
{
    if (! isSteady || hasLooked)
        return std::nullopt;

    // The older of the two blocks is then done a block before it is due, even if the sleep ends late, and the newer
    // has come by then. Should the newer come late, the next look is a block later.
    return last + std::max (2 * interval - work, interval);
}

//==============================================================================
Convolver::Convolver (size_t headBlockSize, size_t tailBlockSize, std::span<const float> ir, double blockPhase,
                      BufferArena* arena)
    : DoubleConvolver (headBlockSize, tailBlockSize, ir, blockPhase, arena)
{}

void Convolver::startBackgroundProcessing (size_t block) noexcept
{
    if (thread == nullptr)
    {
        doBackgroundProcessing (block);
        return;
    }

    const auto time = blockWaitedFrom != Pace::Clock::time_point {} ? blockWaitedFrom : Pace::Clock::now();
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds> (time.time_since_epoch());
    lastHandOver.store (((uint64_t) micros.count() << 16) | ((block + 1) & 0xffff), std::memory_order_relaxed);
    blocksHandedOver = block + 1;

    // Either this sees that the thread sleeps until woken, or the thread sees the block before it goes to sleep.
    if (thread->isSleepingUntilWoken)
        thread->wake();
}

void Convolver::waitForBackgroundProcessing (size_t blocksLeft) noexcept
{
    const auto handedOver = blocksHandedOver.load (std::memory_order_relaxed);
    blockWaitedFrom = {};

    if (thread == nullptr || handedOver <= blocksLeft)
        return;

    const auto needed = handedOver - blocksLeft;
    const auto canTakeBack = getBackgroundBlockSize() <= longestBlockToTakeBack;

    if (blocksConvolved.load (std::memory_order_acquire) < needed)
        blockWaitedFrom = Pace::Clock::now();

    while (blocksConvolved.load (std::memory_order_acquire) < needed)
    {
        // The thread has not looked yet, as when the blocks come faster than it thinks. A short block is convolved
        // here, rather than woken and waited for; a longer one is left to the thread.
        if (canTakeBack && convolveNextBlock())
            continue;

        if (blocksClaimed < needed)
            thread->wake();

        blockConvolved.wait();
    }
}

bool Convolver::convolveNextBlock() noexcept
{
    auto block = blocksClaimed.load();

    if (! isClaimable (block) || ! blocksClaimed.compare_exchange_strong (block, block + 1))
        return false;

    doBackgroundProcessing (block);
    blocksConvolved.store (block + 1, std::memory_order_release);
    return true;
}

bool Convolver::isClaimable (size_t block) const noexcept
{
    // One block at a time, in their order: the tail's stage is not shared.
    return block != blocksHandedOver && blocksConvolved == block;
}

bool Convolver::hasBlockForThread() const noexcept
{
    return isClaimable (blocksClaimed);
}

void Convolver::updatePace() noexcept
{
    // The pace counts the blocks that process() convolved itself too, so that the next look is not missed as well.
    if (const auto handOver = lastHandOver.load (std::memory_order_relaxed); handOver != seenHandOver)
    {
        pace.handedOver (Pace::Clock::time_point (std::chrono::microseconds (handOver >> 16)),
                         (size_t) ((handOver - seenHandOver) & 0xffff));
        seenHandOver = handOver;
    }
}

//==============================================================================
ConvolverBackgroundThread::ConvolverBackgroundThread (std::initializer_list<Convolver*> toServe)
    : WakeableThread ("ConvolutionBackground")
{
    for (auto* convolver : toServe)
        if (convolver->hasBackgroundStage())
            convolvers.push_back (convolver);

    for (auto* convolver : convolvers)
        convolver->thread = this;

    if (! convolvers.empty() && ! platform::startThread (*this, Priority::highest))
    {
        for (auto* convolver : convolvers)
            convolver->thread = nullptr;

        convolvers.clear();
    }
}

ConvolverBackgroundThread::~ConvolverBackgroundThread()
{
    platform::joinThread (*this);

    for (auto* convolver : convolvers)
    {
        convolver->thread = nullptr;

        while (convolver->convolveNextBlock())
            ;
    }
}

void ConvolverBackgroundThread::run()
{
#if JUCE_LINUX
    prctl (PR_SET_TIMERSLACK, 1UL); // A look that comes later than asked for may come too late.
#endif
    using Clock = Convolver::Pace::Clock;
    const ScopedNoDenormals noDenormals; // For the thread's life, so that each stage's own costs nothing.

    while (! threadShouldExit())
    {
        auto hasConvolved = false;
        std::optional<Clock::time_point> firstLook;

        for (auto* convolver : convolvers)
        {
            convolver->updatePace();

            if (const auto start = Clock::now(); convolver->convolveNextBlock())
            {
                convolver->pace.convolved (Clock::now() - start);
                convolver->blockConvolved.signal();
                hasConvolved = true;
            }
            else if (const auto look = convolver->pace.getLook(); look && (! firstLook || *look < *firstLook))
            {
                firstLook = look;
            }
        }

        if (hasConvolved)
            continue;

        if (firstLook)
        {
            sleepUntilNextLook (*firstLook);
            continue;
        }

        isSleepingUntilWoken = true;

        // A block that process() is convolving itself is followed by a hand-over, which wakes the thread.
        if (std::ranges::none_of (convolvers, &Convolver::hasBlockForThread))
            sleepUntilWoken();

        isSleepingUntilWoken = false;
    }
}

void ConvolverBackgroundThread::sleepUntilNextLook (Convolver::Pace::Clock::time_point look) noexcept
{
    using Clock = Convolver::Pace::Clock;

    if (const auto sleep = std::chrono::ceil<std::chrono::microseconds> (look - Clock::now()); sleep.count() > 0)
        sleepUntilWoken (sleep);

    // Woken early, as when process() waits, it looks again when it has done what it was woken for.
    const auto now = Clock::now();

    for (auto* convolver : convolvers)
        if (const auto due = convolver->pace.getLook(); due && *due <= now)
            convolver->pace.looked();
}
} // namespace vortan
