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
    const auto isAtRest = [&] { return ! loader.isThreadRunning() && ! engines[slot].isBusy(); };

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
    return hasLoadAhead || loading->loaderThreads[other].isThreadRunning();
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
