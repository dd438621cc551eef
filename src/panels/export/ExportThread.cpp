#include "panels/export/ExportThread.h"

#include "core/Platform.h"

#include <utility>

namespace
{
/** Without a pause at each stage most exports would be over before the progress bar had shown a sign of them. */
constexpr int stagePauseMs = 50;
} // namespace

ExportThread::ExportThread (ExportJob jobToRun) : juce::Thread ("VyrExportThread"), job (std::move (jobToRun))
{
    if (! platform::startThread (*this, Priority::highest))
        error.store ("The system could not start the export.");
}

ExportThread::~ExportThread()
{
    platform::joinThread (*this);
}

void ExportThread::requestStop()
{
    signalThreadShouldExit();
    notify();
}

void ExportThread::run()
{
    const auto shouldContinue = [this] (double newStage)
    {
        if ((int) stage.exchange (newStage) != (int) newStage)
            wait (stagePauseMs);

        return ! threadShouldExit();
    };

    if (const auto result = exportResponse (job, shouldContinue); ! threadShouldExit())
        error.store (result.getErrorMessage());
}
