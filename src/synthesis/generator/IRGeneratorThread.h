#pragma once

#include "synthesis/generator/IRSynthesiser.h"

#include <atomic>

/** Runs the IR generator in the background, and knows which of its parts a run must make anew. Message thread only. */
class IRGeneratorThread final : private juce::Thread
{
public:
    IRGeneratorThread();
    ~IRGeneratorThread() override;

    /** Has the next run generate the parts that depend on this value. A run under way is not affected. */
    void markChanged (GeneratorValue) noexcept;
    void markAllChanged() noexcept { earlyDirty = tailDirty = true; }

    /** Starts a run that works from these values, in place of any under way. */
    void start (const IRGeneratorSnapshot&, ResponseHandler);

    /** Stops a run. Once this has returned, its handler is not running and will not be called. */
    void stop();

    bool isRunning() const { return isThreadRunning(); }

    /** From 0 to 1, where it rests between runs. */
    double getProgress() const noexcept { return progress; }

private:
    void run() override;

    bool earlyDirty = false, tailDirty = false;
    std::atomic<double> progress { 1.0 };

    // These are the thread's while it runs.
    IRSynthesiser synthesiser;
    IRGeneratorSnapshot values;
    ResponseHandler onGenerated;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (IRGeneratorThread)
};
