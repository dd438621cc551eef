#pragma once

#include "core/WakeEvent.h"
#include "engine/DoubleConvolver.h"

#include <initializer_list>

namespace vortan
{
class ConvolverBackgroundThread;

/** A DoubleConvolver whose tail a ConvolverBackgroundThread can compute; without one it computes it in place.
    process() only waits for that thread when it is more than a tail block late, as it will be in an offline render
    that runs faster than it. Handing it work takes no lock, and while the blocks come at an even pace no system call
    either: the thread learns from the times of the hand-overs when they are due, and looks once for every two, a
    block's work before the second, as each block may wait a whole tail block before its turn. It is woken when it has
    not learnt the pace yet, or when the blocks came later than that look.
*/
class Convolver final : public DoubleConvolver
{
public:
    Convolver (size_t headBlockSize, size_t tailBlockSize, std::span<const float> ir, double blockPhase = 0.0,
               BufferArena* arena = nullptr);

private:
    friend class ConvolverBackgroundThread;

    void startBackgroundProcessing (size_t block) noexcept override;
    void waitForBackgroundProcessing (size_t blocksLeft) noexcept override;

    /** Convolves the next block that has been handed over, unless none is left or another thread is at one. Either
        thread.
    */
    bool convolveNextBlock() noexcept;

    /** Whether this block, the next after those claimed, has been handed over and the one before it convolved. */
    bool isClaimable (size_t block) const noexcept;

    /** Whether the thread would find a block to convolve now: one handed over whose turn has come, which process()
        is not at.
    */
    bool hasBlockForThread() const noexcept;

    /** When the thread should look for work, from the times at which it was handed over. The thread's own. */
    class Pace
    {
    public:
        using Clock = std::chrono::steady_clock;

        /** A hand-over was seen, and this many came since the one seen before. */
        void handedOver (Clock::time_point, size_t blocks) noexcept;

        /** The thread convolved a block in this time. */
        void convolved (Clock::duration) noexcept;

        /** Once for each hand-over that is seen, until looked() is called, and nothing while the pace is not steady:
            so long before the second hand-over from the last one seen that the block after that one is convolved by
            then.
        */
        std::optional<Clock::time_point> getLook() const noexcept;

        void looked() noexcept { hasLooked = true; }

    private:
        Clock::time_point last {};
        Clock::duration interval {}; ///< Between one hand-over and the next.
        Clock::duration work {};     ///< What a block takes.
        bool isSteady = false, hasLooked = false;
    };

    /** Takes in the hand-overs since the last that the thread saw. The thread only. */
    void updatePace() noexcept;

    ConvolverBackgroundThread* thread = nullptr; ///< Set while one serves this convolver.
    Pace pace;
    uint64_t seenHandOver = 0; ///< The last value of lastHandOver that the thread took in.

    /** The time of the last hand-over in microseconds, in the bits above the lowest 16, which count the hand-overs. */
    std::atomic<uint64_t> lastHandOver { 0 };

    std::atomic<size_t> blocksHandedOver { 0 }, blocksClaimed { 0 }, blocksConvolved { 0 };

    /** When the block that is being handed over came, if it had to wait for the thread: the blocks' pace is that of
        their coming, and a wait counted in it would have the thread look later still, and the next block wait too.
    */
    Pace::Clock::time_point blockWaitedFrom {};
    platform::WakeEvent blockConvolved;
};

/** One thread that computes the tails of a few convolvers, in turns: a pair of convolvers with a thread each takes
    about a quarter more CPU time in all than with one between them, though the work is the same. The convolvers must
    outlive it; once it is gone they compute their tails in place.
*/
class ConvolverBackgroundThread final : private platform::WakeableThread
{
public:
    /** Starts the thread, unless none of them has a tail to hand it. */
    explicit ConvolverBackgroundThread (std::initializer_list<Convolver*> convolvers);

    /** Waits for a computation that is under way, and computes in place what was handed over and is still due. */
    ~ConvolverBackgroundThread() override;

private:
    friend class Convolver;

    void run() override;

    /** Sleeps until the first look that a convolver asks for, and takes those that are due by then. */
    void sleepUntilNextLook (Convolver::Pace::Clock::time_point) noexcept;

    std::vector<Convolver*> convolvers; ///< Those with a tail.
    std::atomic<bool> isSleepingUntilWoken { false };
};
} // namespace vortan
