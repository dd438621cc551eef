#pragma once

#include "browser/library/PresetEditing.h"

#include <juce_events/juce_events.h>

/** Makes one edit in many presets, in the background. Message thread only, and so is its callback. */
class VyrBrowserThread final : private juce::Thread, private juce::AsyncUpdater
{
public:
    using Callback = std::function<void (const library::AttributeEdit&, const library::BatchOutcome&)>;

    explicit VyrBrowserThread (Callback onFinished);

    /** Lets the file that is being written be finished, and leaves the rest as they are. */
    ~VyrBrowserThread() override;

    /** Does nothing while an earlier batch is still under way. */
    void start (juce::Array<juce::File> presets, library::AttributeEdit);

private:
    void run() override;
    void handleAsyncUpdate() override;

    const Callback onFinished;
    bool busy = false;

    // The thread's alone while it runs.
    juce::Array<juce::File> presets;
    library::AttributeEdit edit;
    library::BatchOutcome outcome;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VyrBrowserThread)
};
