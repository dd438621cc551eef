#include "engine/Convolver.h"

#include "core/Platform.h"

namespace vortan
{
Convolver::Convolver (size_t headBlockSize, size_t tailBlockSize, std::span<const float> ir)
    : DoubleConvolver (headBlockSize, tailBlockSize, ir), Thread ("ConvolutionBackground")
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
    notify();
}

void Convolver::waitForBackgroundProcessing() noexcept
{
    if (std::exchange (isComputing, false))
        backgroundDoneEvent.wait();
}

void Convolver::run()
{
    while (wait (-1) && ! threadShouldExit())
    {
        doBackgroundProcessing();
        backgroundDoneEvent.signal();
    }
}
} // namespace vortan
