/*
 * Waits for asynchronous work by running JUCE's message loop in one-millisecond slices between
 * checks of a condition.
 */
#include "support/Waiting.h"

#include <juce_events/juce_events.h>

namespace test
{
bool waitUntil (const std::function<bool()>& condition)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes (1);

    while (! condition())
    {
        if (std::chrono::steady_clock::now() > deadline)
            return false;

        juce::MessageManager::getInstance()->runDispatchLoopUntil (1);
    }

    return true;
}

void deliverMessages()
{
    const auto delivered = std::make_shared<bool> (false);
    // Joins the queue behind the earlier messages; the shared flag outlives a wait that gives up.
    juce::MessageManager::callAsync ([delivered] { *delivered = true; });
    std::ignore = waitUntil ([delivered] { return *delivered; });
}
} // namespace test
