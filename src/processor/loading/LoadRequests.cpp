#include "core/Paths.h"
#include "processor/loading/Loading.h"

void Vyrmoth2AudioProcessor::setIRFile (int slot, const juce::String& path)
{
    generatedFiles.keepIfForeign (path);

    const std::scoped_lock lock (loading->requestLock);

    // Emptying slot 2 is what comes with a single file for slot 1, and no choice against a four-channel one.
    if (slot == 0 || path.isNotEmpty())
        loading->routingIsSettled = slot != 0;

    requestLoad (slot, path);
}

void Vyrmoth2AudioProcessor::clearIRFile (int slot)
{
    setIRFile (slot, {});
}

void Vyrmoth2AudioProcessor::restoreIRFiles (const PerSlot<juce::String>& storedPaths, bool modeWasRestored)
{
    const std::scoped_lock lock (loading->requestLock);
    loading->routingIsSettled = modeWasRestored && storedPaths[1].isNotEmpty();

    for (int slot = 0; slot < numSlots; ++slot)
        requestLoad (slot, storedPaths[slot]);
}

/** Asks again for a file that could not be read, once it has changed. Message thread. */
void Vyrmoth2AudioProcessor::retryUnreadableFiles()
{
    for (int slot = 0; slot < numSlots; ++slot)
        if (loading->retries[slot].isDue())
            reloadIRFile (slot);
}

void Vyrmoth2AudioProcessor::reloadIRFile (int slot)
{
    const std::scoped_lock lock (loading->requestLock);

    // The second half of a four-channel file comes with the first.
    const auto slotWithFile = slot == 1 && loading->slotsArePaired ? 0 : slot;
    requestLoad (slotWithFile, requestedIrPath[slotWithFile].load());
}

/** Both at one moment: a loader that hands a four-channel file over changes them together. */
auto Vyrmoth2AudioProcessor::getRequestedIRFiles() const -> PerSlot<juce::String>
{
    const std::scoped_lock lock (loading->requestLock);
    return { requestedIrPath[0].load(), requestedIrPath[1].load() };
}

/** The caller holds the request lock. */
void Vyrmoth2AudioProcessor::requestLoad (int slot, const juce::String& path)
{
    if (slot == 1)
    {
        loading->slotsArePaired = paths::isTrueStereoQuad (path);
        loading->secondHalf.reset();
    }

    loading->retries[slot].forget();
    loading->readProblems[slot] = ResponseFileProblem::none;
    loadedIrPath[slot].store ({});
    requestedIrPath[slot].store (path);
    slotLoadState[slot] = SlotLoadState::requested;
}
