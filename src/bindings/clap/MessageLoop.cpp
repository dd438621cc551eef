/*
 * Runs work where JUCE components may be touched and makes the caller wait. On Windows that is the
 * calling thread itself; elsewhere a dedicated thread dispatches messages, with latches ordering
 * its start and end.
 */
#include "bindings/clap/MessageLoop.h"

#if JUCE_WINDOWS

MessageLoop::MessageLoop() = default;
MessageLoop::~MessageLoop() = default;

void MessageLoop::runAndWait (const std::function<void()>& work)
{
    work();
}

#else

MessageLoop::MessageLoop()
{
    // Callers may post work as soon as this returns, so the message manager must exist by then.
    started.wait();
}

MessageLoop::~MessageLoop()
{
    juce::MessageManager::getInstance()->stopDispatchLoop();
    mayShutDown.count_down();
    thread.join();
}

void MessageLoop::run()
{
    juce::Thread::setCurrentThreadName ("VyrMessageLoop");

    const juce::ScopedJuceInitialiser_GUI juceInitialiser;
    started.count_down();
    juce::MessageManager::getInstance()->runDispatchLoop();

    // The loop can end while stopDispatchLoop is still using the message manager.
    mayShutDown.wait();
}

void MessageLoop::runAndWait (const std::function<void()>& work)
{
    // Waiting here for a message to this same thread would never end.
    if (juce::MessageManager::existsAndIsCurrentThread())
        return work();

    juce::WaitableEvent finished;

    const auto wasPosted = juce::MessageManager::callAsync (
        [&]
        {
            work();
            finished.signal();
        });

    // Work that was not posted never signals, so waiting would hang.
    if (! wasPosted)
        throw std::runtime_error ("The message loop has stopped");

    finished.wait();
}

#endif
