#pragma once

#include "core/Platform.h"

/** A slot's loader. It is started for each load and ends with it. */
class VyrThread final : public juce::Thread
{
public:
    VyrThread() : Thread ("VyrThread") {}
    ~VyrThread() override { platform::joinThread (*this); }

    /** Sets what a run does. Call it before the first. */
    void bind (std::function<void()> loadFunction) { load = std::move (loadFunction); }

private:
    void run() override
    {
        if (! threadShouldExit())
            load();
    }

    std::function<void()> load;
};
