#pragma once

#include "engine/DoubleConvolver.h"

#include <juce_core/juce_core.h>

namespace vortan
{
/** A DoubleConvolver that computes its tail on a thread of its own. process() only waits for that thread when it has
    taken longer than a whole tail block lasts, as it will in an offline render.
*/
class Convolver final : public DoubleConvolver, private juce::Thread
{
public:
    Convolver (size_t headBlockSize, size_t tailBlockSize, std::span<const float> ir);

    /** Waits for a computation that is under way. */
    ~Convolver() override;

private:
    void startBackgroundProcessing() noexcept override;
    void waitForBackgroundProcessing() noexcept override;
    void run() override;

    juce::WaitableEvent backgroundDoneEvent;
    bool hasThread = false;
    bool isComputing = false;
};
} // namespace vortan
