#include "engine/Convolver.h"

#include "core/Platform.h"

namespace vortan
{
Convolver::Convolver (size_t headBlockSize, size_t tailBlockSize, std::span<const float> ir, double blockPhase)
    : DoubleConvolver (headBlockSize, tailBlockSize, ir, blockPhase), WakeableThread ("ConvolutionBackground")
{
    hasThread = hasTail() && platform::startThread (*this, Priority::highest);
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
    wake();
}

void Convolver::waitForBackgroundProcessing() noexcept
{
    if (std::exchange (isComputing, false))
        backgroundDone.wait();
}

void Convolver::run()
{
    while (sleepUntilWoken() && ! threadShouldExit())
    {
        doBackgroundProcessing();
        backgroundDone.signal();
    }
}
} // namespace vortan
