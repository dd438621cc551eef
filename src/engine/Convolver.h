#pragma once

#include "core/WakeEvent.h"
#include "engine/DoubleConvolver.h"

namespace vortan
{
/** A DoubleConvolver that computes its tail on a thread of its own. process() only waits for that thread when it has
    taken longer than a whole tail block lasts, as it will in an offline render. Handing it work takes no lock.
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

    platform::WakeEvent backgroundDone;
    bool hasThread = false;
    bool isComputing = false;
};
} // namespace vortan
