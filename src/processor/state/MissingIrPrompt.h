#pragma once

#include "core/Guarded.h"
#include "widgets/Dialogs.h"

#include <optional>

/** Tells the user that one slot's response is missing, and lets them point to it. Its dialogs close with it. */
class MissingIrPrompt : private juce::AsyncUpdater
{
public:
    /** Gets the file that the user chose, on the message thread. */
    using Callback = std::function<void (const juce::String& path)>;

    MissingIrPrompt (int slotIndex, Callback callback);
    ~MissingIrPrompt() override;

    /** Asks about this path in place of any earlier one; an empty path only withdraws the question. Any thread. */
    void setMissingPath (const juce::String& path);

private:
    void handleAsyncUpdate() override;
    void chooseReplacement (const juce::String& path);

    const int slot;
    const Callback onLocated;
    GuardedText missingPath;
    std::optional<Dialogs> dialogs;
};
