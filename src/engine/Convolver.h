#pragma once

#include "core/WakeEvent.h"
#include "engine/DoubleConvolver.h"

namespace vortan
{
/** A DoubleConvolver that computes its tail on a thread of its own. process() only waits for that thread when it has
    taken longer than a tail block lasts, as it will in an offline render. Handing it work takes no lock, and while the
    blocks come at an even pace no system call either: the thread learns from the times of the hand-overs when the next
    is due, and looks once, just after. It is woken when it has not learnt the pace yet, or when the block came later
    than that look.
*/
class Convolver final : public DoubleConvolver, private platform::WakeableThread
{
public:
    Convolver (size_t headBlockSize, size_t tailBlockSize, std::span<const float> ir, double blockPhase = 0.0);

    /** Waits for a computation that is under way. */
    ~Convolver() override;

private:
    void startBackgroundProcessing() noexcept override;
    void waitForBackgroundProcessing() noexcept override;
    void run() override;

    /** When the thread should look for work, from the times at which it was handed over. */
    class Pace
    {
    public:
        using Clock = std::chrono::steady_clock;

        void handedOver (Clock::time_point) noexcept;

        /** Just after the next block is due, once for each hand-over, or nothing while the pace is not steady. */
        std::optional<Clock::time_point> takeLook() noexcept;

    private:
        Clock::time_point last {};
        Clock::duration interval {};
        bool isSteady = false, hasLooked = false;
    };

    std::atomic<bool> workPosted { false }, isSleepingUntilWoken { false };
    std::atomic<Pace::Clock::rep> handedOverAt { 0 }; ///< When workPosted was last set, in the clock's ticks.
    platform::WakeEvent backgroundDone;
    bool hasThread = false;
    bool isComputing = false;
};
} // namespace vortan
