#pragma once

#include <juce_events/juce_events.h>

#include <future>
#include <latch>
#include <thread>

/** Keeps JUCE's timers and messages running while any instance exists; share it with a SharedResourcePointer.

    On Windows the host's own message pump serves them. Linux has no such pump, and a host need offer neither
    timers nor file descriptors, so there the loop has a thread of its own.
*/
class MessageLoop
{
public:
    MessageLoop();
    ~MessageLoop();

    /** Runs a host's main-thread call where components may be touched, and waits for its result or exception. */
    template <typename Function>
    auto call (Function function)
    {
        std::packaged_task<decltype (function())()> task (std::move (function));
        auto result = task.get_future();
        runAndWait ([&task] { task(); });
        return result.get();
    }

private:
    void runAndWait (const std::function<void()>& work);

#if JUCE_WINDOWS
    juce::ScopedJuceInitialiser_GUI juceInitialiser;
#else
    void run();

    std::latch started { 1 }, mayShutDown { 1 };

    // Not a juce::Thread: those are detached, and this one must be gone before the library is unloaded.
    std::thread thread { &MessageLoop::run, this };
#endif

    JUCE_DECLARE_NON_COPYABLE (MessageLoop)
};
