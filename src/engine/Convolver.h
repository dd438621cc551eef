#pragma once

#include "core/WakeEvent.h"
#include "engine/DoubleConvolver.h"

namespace vortan
{
/** A DoubleConvolver that computes its tail, or the stage in its place, on a thread of its own. process() only waits
    for that thread when it has taken longer than a whole block of that stage lasts, as it will in an offline render.
    Handing it work takes no lock, and while the blocks come at an even pace no system call either: the thread learns
    when the next block is due, and looks for it then.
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

    /** When the thread should next look for work, from the times at which it has found it. */
    class Pace
    {
    public:
        using Clock = std::chrono::steady_clock;

        void found (Clock::time_point now) noexcept;

        /** How long to sleep before looking again, or nothing to sleep until woken. */
        std::optional<std::chrono::microseconds> nextLook (Clock::time_point now) noexcept;

    private:
        Clock::time_point lastFound {};
        Clock::duration interval {};
        int looksMissed = 0;
    };

    std::atomic<bool> workPosted { false }, isSleepingUntilWoken { false };
    platform::WakeEvent backgroundDone;
    bool hasThread = false;
    bool isComputing = false;
};
} // namespace vortan
