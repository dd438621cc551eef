#pragma once

#include "core/WakeEvent.h"
#include "engine/DoubleConvolver.h"

namespace vortan
{
/** A DoubleConvolver that computes its tail on a thread of its own. process() only waits for that thread when it is
    more than a tail block late, as it will be in an offline render that runs faster than it. Handing it work takes no
    lock, and while the blocks come at an even pace no system call either: the thread learns from the times of the
    hand-overs when they are due, and looks once for every two, a block's work before the second, as each block may
    wait a whole tail block before its turn. It is woken when it has not learnt the pace yet, or when the blocks came
    later than that look.
*/
class Convolver final : public DoubleConvolver, private platform::WakeableThread
{
public:
    Convolver (size_t headBlockSize, size_t tailBlockSize, std::span<const float> ir, double blockPhase = 0.0);

    /** Waits for a computation that is under way. */
    ~Convolver() override;

private:
    void startBackgroundProcessing (size_t block) noexcept override;
    void waitForBackgroundProcessing (size_t blocksLeft) noexcept override;
    void run() override;

    /** Convolves the next block that has been handed over, unless none is left or another thread is at one. Either
        thread.
    */
    bool convolveNextBlock() noexcept;

    /** When the thread should look for work, from the times at which it was handed over. */
    class Pace
    {
    public:
        using Clock = std::chrono::steady_clock;

        /** A hand-over was seen, and this many came since the one seen before. */
        void handedOver (Clock::time_point, size_t blocks) noexcept;

        /** The thread convolved a block in this time. */
        void convolved (Clock::duration) noexcept;

        /** Once for each hand-over that is seen, or nothing while the pace is not steady: so long before the second
            hand-over from the last one seen that the block after that one is convolved by then.
        */
        std::optional<Clock::time_point> takeLook() noexcept;

    private:
        Clock::time_point last {};
        Clock::duration interval {}; ///< Between one hand-over and the next.
        Clock::duration work {};     ///< What a block takes.
        bool isSteady = false, hasLooked = false;
    };

    /** The time of the last hand-over in microseconds, in the bits above the lowest 16, which count the hand-overs. */
    std::atomic<uint64_t> lastHandOver { 0 };

    std::atomic<size_t> blocksHandedOver { 0 }, blocksClaimed { 0 }, blocksConvolved { 0 };
    std::atomic<bool> isSleepingUntilWoken { false };

    /** When the block that is being handed over came, if it had to wait for the thread: the blocks' pace is that of
        their coming, and a wait counted in it would have the thread look later still, and the next block wait too.
    */
    Pace::Clock::time_point blockWaitedFrom {};
    platform::WakeEvent blockConvolved;
    bool hasThread = false;
};
} // namespace vortan
