#include "processor/AudioPath.h"
#include "processor/parameters/Units.h"

/** Runs on whichever thread set the value. */
void Vyrmoth2AudioProcessor::parameterValueChanged (const juce::String& name, float normalised)
{
    if (name != HostParameters::snapshotName)
    {
        pendingParameterUpdate = true;
        return;
    }

    // Hosts send unchanged values again, and a recall would then wipe the user's edits.
    if (lastSnapshotValue.exchange (normalised) == normalised)
        return;

    // An offline render would be far ahead, or over, by the time that a message arrived.
    if (isNonRealtime() || juce::MessageManager::existsAndIsCurrentThread())
    {
        cancelPendingUpdate();
        handleAsyncUpdate();
    }
    else
    {
        triggerAsyncUpdate();
    }
}

void Vyrmoth2AudioProcessor::handleAsyncUpdate()
{
    recallSnapshot (parameters.snapshot->getIndex());
}

/** Slot 2's linked values are set without telling the host, so that its automation of them stays as it is. */
void Vyrmoth2AudioProcessor::followIrLink() noexcept
{
    const auto isLinked = parameters.irLink->get();
    const auto wasLinked = std::exchange (audioPath->irLinkActive, isLinked);

    if (! isLinked && ! wasLinked)
        return;

    if (! wasLinked)
        snapshotLinkedParameters();

    const auto leaders = parameters.slots[0].getLinked();
    const auto followers = parameters.slots[1].getLinked();

    for (size_t i = 0; i < followers.size(); ++i)
        if (const auto value = isLinked ? leaders[i]->getValue() : audioPath->linkedSlot2Values[i];
            value != followers[i]->getValue())
            followers[i]->setValue (value);
}

void Vyrmoth2AudioProcessor::snapshotLinkedParameters() noexcept
{
    std::ranges::transform (parameters.slots[1].getLinked(), audioPath->linkedSlot2Values.begin(),
                            &vortan::VortanParameter::getValue);
}

void Vyrmoth2AudioProcessor::adoptRestoredParameters()
{
    const juce::ScopedLock lock (getCallbackLock());

    audioPath->irLinkActive = parameters.irLink->get();
    snapshotLinkedParameters();

    for (int slot = 0; slot < numSlots; ++slot)
    {
        pushSlotParametersToEqualiser (slot);
        audioPath->slots[slot].equaliser.snapToTargets();
    }

    pendingParameterUpdate = true;
}

/** Hands every value to the object that uses it. The caller holds the callback lock. */
void Vyrmoth2AudioProcessor::pushParametersToSlots() noexcept
{
    // Cleared first, so that a change made during the push leads to another.
    pendingParameterUpdate = false;

    for (int slot = 0; slot < numSlots; ++slot)
    {
        const auto& values = parameters.slots[slot];
        auto& chain = audioPath->slots[slot];

        pushSlotParametersToEngine (slot);
        pushSlotParametersToEqualiser (slot);
        chain.bypassFader.setBypassed (! values.irBypass->get());
        chain.preDelayLine.setDelaySeconds (values.preDelay->get() * units::longestPreDelaySeconds);
        chain.filter.setParameters (values.filterType->getIndex(), values.filterCutoff->getValue(),
                                    values.filterResonance->get());
    }

    for (int index = 0; index < numLfos; ++index)
    {
        const auto& values = parameters.lfos[index];
        auto& lfo = audioPath->lfos[index];

        if (! values.sync->get())
            lfo.setFrequency (values.rate->get());

        lfo.shape = (Lfo::Shape) values.wave->getIndex();
        lfo.setDepth (values.amount->get());
    }

    audioPath->effects.pushParameters();

    // Like the slots, the effects come back from a bypass without what they heard before it.
    const auto wasFullyBypassed = bypassFader.isFullyBypassed();
    setBypass (! parameters.bypass->get());

    if (wasFullyBypassed && ! bypassFader.isFullyBypassed())
        audioPath->effects.reset();
}

void Vyrmoth2AudioProcessor::pushSlotParametersToEngine (int slot) noexcept
{
    const auto& values = parameters.slots[slot];

    engines[slot].setIRParameters (
        { .gain = values.gain->get(),
          .pitch = values.pitch->get(),
          .start = values.start->get(),
          .end = values.end->get(),
          .fadeIn = values.fadeIn->get(),
          .fadeInCurve = values.fadeInCurve->get(),
          .fadeOut = values.fadeOut->get(),
          .fadeOutCurve = values.fadeOutCurve->get(),
          .reverse = values.reverse->get(),
          .phaseInvert = values.phaseInvert->get(),
          .filter = { .on = values.filterEnable->get() && values.getFilterMode() == FilterMode::onResponse,
                      .type = values.filterType->getIndex(),
                      .cutoff = values.filterCutoff->get(),
                      .resonance = values.filterResonance->get() * units::highestResonance } });
}

void Vyrmoth2AudioProcessor::pushSlotParametersToEqualiser (int slot) noexcept
{
    eq::Values plain, normalised;
    std::ranges::transform (parameters.slots[slot].eq, plain.begin(), &vortan::VortanParameterFloat::get);
    std::ranges::transform (parameters.slots[slot].eq, normalised.begin(), &vortan::VortanParameterFloat::getValue);
    audioPath->slots[slot].equaliser.setTargets (plain, normalised);
}
