#include "processor/Vyrmoth2AudioProcessor.h"

#include "panels/equaliser/EQWrapperEditor.h"
#include "processor/AudioPath.h"
#include "processor/loading/Loading.h"

namespace
{
constexpr int idleTickMs = 200;

/** The timer stands in for the audio thread 1.2 s after the last block, and from then on every 2.2 s. */
constexpr int idleTicksBeforeActing = 5;

constexpr double bypassFadeMs = 20.0;
} // namespace

Vyrmoth2AudioProcessor::Vyrmoth2AudioProcessor()
    : parameters (HostParameters::addTo (
        *this, [this] (const juce::String& name, float normalised) { parameterValueChanged (name, normalised); },
        settings, engines)),
      eqEditors { std::make_unique<EQWrapperEditor>(), std::make_unique<EQWrapperEditor>() },
      audioPath (std::make_unique<AudioPath> (parameters)),
      loading (std::make_unique<Loading>())
{
    for (int slot = 0; slot < numSlots; ++slot)
        loading->loaderThreads[slot].bind ([this, slot] { loadBehindFade (slot); });

    loadGlobalSettings();
    loadStartupState();

    // Some hosts send a block before they have prepared.
    prepareAudioPath();
    startTimer (idleTickMs);
}

Vyrmoth2AudioProcessor::~Vyrmoth2AudioProcessor()
{
    stopTimer();
    cancelPendingUpdate();

    for (auto& loader : loading->loaderThreads)
        platform::joinThread (loader);
}

void Vyrmoth2AudioProcessor::prepareToPlay (double newSampleRate, int maximumBlockSize)
{
    const juce::ScopedLock lock (getCallbackLock());
    suspendProcessing (false);

    sampleRate = newSampleRate > 0.0 ? newSampleRate : defaultSampleRate;
    blockSize = maximumBlockSize > 0 ? std::min (maximumBlockSize, longestPreparedBlock) : defaultBlockSize;
    audioPath->isRenderingOffline = false;
    prepareAudioPath();

    const auto rateChanged = std::exchange (audioPath->lastPreparedSampleRate, newSampleRate) != newSampleRate;
    const auto sizeChanged = std::exchange (audioPath->lastPreparedBlockSize, maximumBlockSize) != maximumBlockSize;

    if (newSampleRate > 0.0 && maximumBlockSize > 0)
        settleSlots (rateChanged || sizeChanged);
}

/** Leaves no load and no change of shaping for the next block, which is then heard as the parameters say. */
void Vyrmoth2AudioProcessor::settleSlots (bool reload)
{
    loadWhileSilent (reload);
    audioPath->modeFade.jumpTo (parameters.getConvolutionMode());

    for (auto& engine : engines)
        engine.prepareNow();
}

/** Sizes and times everything for the host's settings, and leaves it silent and at the parameters' values. When memory
    runs out, the blocks are silent until the next preparation succeeds.
*/
void Vyrmoth2AudioProcessor::prepareAudioPath()
{
    audioPath->isPrepared = false;

    try
    {
        sizeAudioPath();
        audioPath->isPrepared = true;
    }
    catch (const std::bad_alloc&)
    {}
}

void Vyrmoth2AudioProcessor::sizeAudioPath()
{
    const auto rate = sampleRate.load();
    const auto size = blockSize.load();
    auto& path = *audioPath;

    for (auto* buffer : { &path.monoBuffer, &path.dryBuffer, &path.slotDryBuffer })
        buffer->setSize (2, size);

    for (auto& slot : path.slots)
    {
        slot.buffer.setSize (2, size);
        slot.preDelayLine.prepare (rate);
        slot.filter.prepare (rate);
        slot.equaliser.prepare (rate);
        slot.inputRamp.setRampTime (rate, bypassFadeMs);
        slot.lastBlockRun = path.blockCount;
    }

    path.lfoBuffers.setSize (numLfos, size);
    path.modeFade.prepare (rate, bypassFadeMs);
    path.modeFade.jumpTo (parameters.getConvolutionMode());
    path.effects.prepare (rate, size);

    followIrLink();
    pushParametersToSlots();

    for (int slot = 0; slot < numSlots; ++slot)
    {
        resetSlot (slot);
        path.slots[slot].bypassFader.setRampTime (rate, bypassFadeMs);
    }

    for (auto& lfo : path.lfos)
        lfo.prepare (rate);

    for (auto& player : previewPlayers)
        player.setHostSampleRate (rate);

    for (auto& panel : eqEditors)
        panel->setSampleRate (rate);

    bypassFader.setRampTime (rate, bypassFadeMs);
    parameters.prepareSmoothers (rate);
    updateIrLoadFades();
}

bool Vyrmoth2AudioProcessor::isPreparedToPlay() const noexcept
{
    const juce::ScopedLock lock (getCallbackLock());
    return audioPath->isPrepared;
}

void Vyrmoth2AudioProcessor::reset()
{
    const juce::ScopedLock lock (getCallbackLock());
    audioPath->effects.reset();
}

/** While the host sends no audio, this lets changed parameters reach the engines and requested files load. */
void Vyrmoth2AudioProcessor::timerCallback()
{
    retryUnreadableFiles();

    if (++idleTicks <= idleTicksBeforeActing)
        return;

    {
        const juce::ScopedLock lock (getCallbackLock());

        // A block may have come, or ended, while we waited for the lock.
        if (idleTicks <= idleTicksBeforeActing)
            return;

        idleTicks = -idleTicksBeforeActing;
        std::ranges::fill (eqModulated, false);
        followIrLink();
        pushParametersToSlots();
        audioPath->modeFade.jumpTo (parameters.getConvolutionMode());
    }

    loadWhileIdle();
}

void Vyrmoth2AudioProcessor::setPreview (int slot, bool shouldPlay)
{
    auto response = engines[slot].getPreparedIR();
    const juce::ScopedLock lock (getCallbackLock());

    // The effects do not run while the preview plays, and must not come back with what they heard before it.
    if (shouldPlay)
    {
        previewPlayers[slot].startBuffer (std::move (response));
        audioPath->effects.reset();
    }
    else
        previewPlayers[slot].rewind();

    previewActive[slot] = shouldPlay;
}

SlotFilter::Targets Vyrmoth2AudioProcessor::getFilterTargets (int slot) const noexcept
{
    return audioPath->slots[slot].filter.getTargets();
}

eq::Values Vyrmoth2AudioProcessor::getEqTargets (int slot) const noexcept
{
    return audioPath->slots[slot].equaliser.getCurrentTargets();
}

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new Vyrmoth2AudioProcessor;
}
