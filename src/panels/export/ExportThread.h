#pragma once

#include "core/Guarded.h"
#include "panels/export/ResponseExport.h"

#include <atomic>

/** Runs one export in the background, from its construction on. Destroying it stops the export and waits. */
class ExportThread : private juce::Thread
{
public:
    explicit ExportThread (ExportJob);
    ~ExportThread() override;

    /** Returns at once; the export ends at its next step or chunk, and leaves no partial file. */
    void requestStop();

    bool isFinished() const { return ! isThreadRunning(); }

    /** From 0 to 1. */
    double getProgress() const noexcept { return stage / ExportJob::numStages; }

    /** Once it has finished: what went wrong, for the user. Empty after a success, and after a stop. */
    juce::String getError() const { return error.load(); }

private:
    void run() override;

    const ExportJob job;
    std::atomic<double> stage { 0.0 };
    GuardedText error;
};
