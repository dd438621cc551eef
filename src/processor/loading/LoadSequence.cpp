#include "processor/AudioPath.h"
#include "processor/loading/Loading.h"

namespace
{
constexpr int bufferingBlocks = 12;
constexpr double plainFadeMs = 25.0, bufferedFadeOutMs = 100.0, bufferedFadeInMs = 90.0;

double nowMs() noexcept
{
    return juce::Time::getMillisecondCounterHiRes();
}
} // namespace

void Vyrmoth2AudioProcessor::updateIrLoadFades()
{
    const juce::ScopedLock lock (getCallbackLock());
    const auto buffered = settings.presetLoadBuffering.load();

    for (auto& fade : loading->fades)
        fade.setTimes (sampleRate, buffered ? bufferedFadeOutMs : plainFadeMs,
                       buffered ? bufferedFadeInMs : plainFadeMs);
}

/** One step per block, on the audio thread. */
void Vyrmoth2AudioProcessor::advanceSlotLoad (int slot)
{
    auto state = slotLoadState[slot].load();

    // A request that arrives during the step wins, and the sequence starts again.
    if (const auto next = takeLoadStep (slot, state); next != state)
        slotLoadState[slot].compare_exchange_strong (state, next);
}

SlotLoadState Vyrmoth2AudioProcessor::takeLoadStep (int slot, SlotLoadState state)
{
    using enum SlotLoadState;

    auto& fade = loading->fades[slot];
    auto& loader = loading->loaderThreads[slot];
    const auto isAtRest = [&]
    { return ! loader.isThreadRunning() && ! loading->idleLoadRunning[slot] && ! engines[slot].isBusy(); };

    switch (state)
    {
        case idle: break;

        case requested:
            loading->loadStartMs[slot] = nowMs();
            fade.fadeOut();
            return fadingOut;

        case fadingOut:
            if (! fade.isFinished() || ! isAtRest())
                break;

            engines[slot].resetConvolvers();
            loading->bufferingCountdown = bufferingBlocks;
            return buffering;

        case buffering:
            if (settings.presetLoadBuffering && loading->bufferingCountdown-- > 0)
                break;

            if (settings.loadIRinAudioThread || audioPath->isRenderingOffline)
                loadBehindFade (slot);
            else if (! platform::startThread (loader))
                break;

            return loadingFile;

        case loadingFile:
            if (! isAtRest() || isWaitingForOtherSlot (slot))
                break;

            // A load that has just ended may have chosen another mode, whose crossfade the slot waits out.
            if (audioPath->modeFade.getMode() != parameters.getConvolutionMode() || audioPath->modeFade.isFading())
                break;

            fade.fadeIn();
            return fadingIn;

        case fadingIn:
            if (! fade.isFinished())
                break;

            loadDurationMs[slot] = nowMs() - loading->loadStartMs[slot];
            return idle;
    }

    return state;
}

/** The load of a slot that has faded out. A bypassed slot is not heard and takes no steps, so if it shares a
    four-channel file with this one, its part is done here too.
*/
void Vyrmoth2AudioProcessor::loadBehindFade (int fadedSlot)
{
    for (int slot = 0; slot < numSlots; ++slot)
        if (slot == fadedSlot || (loading->slotsArePaired && ! parameters.slots[slot].irBypass->get()))
            loadSlotImpulseResponse (slot, false);
}

/** The halves of a four-channel file, and the mode that goes with them, come in together. */
bool Vyrmoth2AudioProcessor::isWaitingForOtherSlot (int slot) const noexcept
{
    const auto other = 1 - slot;

    if (! loading->slotsArePaired || audioPath->slots[other].bypassFader.isFullyBypassed())
        return false;

    const auto state = slotLoadState[other].load();
    const auto hasLoadAhead = state >= SlotLoadState::requested && state < SlotLoadState::loadingFile;
    return hasLoadAhead || loading->loaderThreads[other].isThreadRunning() || loading->idleLoadRunning[other];
}

/** Loads at once and without fades, so that the first block to come is heard in full. The caller holds the callback
    lock, and nothing is being heard.
*/
void Vyrmoth2AudioProcessor::loadWhileSilent (bool force)
{
    const auto loadSlot = [this] (int slot, bool forceSlot)
    {
        const auto wasPending = slotLoadState[slot].exchange (SlotLoadState::idle) != SlotLoadState::idle;
        const auto startMs = nowMs();

        loadSlotImpulseResponse (slot, forceSlot);
        loading->fades[slot].open();

        if (wasPending)
            loadDurationMs[slot] = nowMs() - startMs;
    };

    for (int slot = 0; slot < numSlots; ++slot)
        loadSlot (slot, force);

    // Slot 2 hands a four-channel file over to slot 1.
    if (slotLoadState[0] == SlotLoadState::requested)
        for (int slot = 0; slot < numSlots; ++slot)
            loadSlot (slot, false);
}

/** The timer's load, while no blocks arrive. The file is read and prepared outside the callback lock, so that a block
    that arrives meanwhile does not wait for it: the slot is silent until the load ends, and then fades in.
*/
void Vyrmoth2AudioProcessor::loadWhileIdle()
{
    // Slot 2 may hand a four-channel file over to slot 1.
    for (int pass = 0; pass < 2; ++pass)
    {
        for (int slot = 0; slot < numSlots; ++slot)
        {
            if (! takeOverIdleLoad (slot))
                continue;

            const auto startMs = nowMs();
            loadSlotImpulseResponse (slot, false);
            finishIdleLoad (slot, startMs);
        }
    }
}

/** Claims a slot that has a load ahead of it, and silences it in case a block comes. */
bool Vyrmoth2AudioProcessor::takeOverIdleLoad (int slot)
{
    const juce::ScopedLock lock (getCallbackLock());

    // Once blocks arrive again, they take the steps.
    const auto blockHasCome = idleTicks >= 0;

    if (blockHasCome || loading->loaderThreads[slot].isThreadRunning())
        return false;

    auto state = slotLoadState[slot].load();

    if (state == SlotLoadState::idle && loadedIrPath[slot].load() == requestedIrPath[slot].load())
        return false;

    loading->idleLoadRunning[slot] = true;
    loading->idleLoadStartBlock[slot] = audioPath->blockCount;
    loading->fades[slot].close();
    slotLoadState[slot].compare_exchange_strong (state, SlotLoadState::loadingFile);
    return true;
}

/** When no block came, the slot sounds in full from the next one. Otherwise the audio thread fades it in. */
void Vyrmoth2AudioProcessor::finishIdleLoad (int slot, double startMs)
{
    const juce::ScopedLock lock (getCallbackLock());
    loading->idleLoadRunning[slot] = false;

    auto state = SlotLoadState::loadingFile;

    if (audioPath->blockCount == loading->idleLoadStartBlock[slot]
        && slotLoadState[slot].compare_exchange_strong (state, SlotLoadState::idle))
    {
        loading->fades[slot].open();
        audioPath->modeFade.jumpTo (parameters.getConvolutionMode()); // which a four-channel file may have chosen
        loadDurationMs[slot] = nowMs() - startMs;
    }
}
