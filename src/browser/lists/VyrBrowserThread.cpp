/*
 * Runs one batch of attribute edits on a worker thread and reports its outcome through an async
 * update, which a failed start uses too. The busy flag protects the shared fields from start()
 * until handleAsyncUpdate() has joined the thread.
 */
#include "browser/lists/VyrBrowserThread.h"

#include "core/Platform.h"

VyrBrowserThread::VyrBrowserThread (Callback callback) : Thread ("VyrBrowserThread"), onFinished (std::move (callback))
{}

VyrBrowserThread::~VyrBrowserThread()
{
    // Joined first, or run() could trigger another update after the cancel.
    platform::joinThread (*this);
    cancelPendingUpdate();
}

void VyrBrowserThread::start (juce::Array<juce::File> presetsToEdit, library::AttributeEdit editToMake)
{
    if (std::exchange (busy, true))
        return;

    presets = std::move (presetsToEdit);
    edit = std::move (editToMake);

    if (! platform::startThread (*this))
    {
        outcome = { .result = juce::Result::fail ("The system could not start the work. Please try again.") };
        triggerAsyncUpdate();
    }
}

void VyrBrowserThread::run()
{
    outcome = library::writePresetAttributes (presets, edit, [this] { return threadShouldExit(); });
    triggerAsyncUpdate();
}

void VyrBrowserThread::handleAsyncUpdate()
{
    // After its trigger, run() may still be returning.
    platform::joinThread (*this);
    busy = false;
    onFinished (edit, outcome);
}
