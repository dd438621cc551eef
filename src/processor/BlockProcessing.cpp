#include "core/Sanitising.h"
#include "core/ShapingCurve.h"
#include "processor/AudioPath.h"

namespace
{
constexpr double defaultTempo = 120.0;
constexpr float outputCeiling = 5.623413f; // +15 dB
constexpr float previewCeiling = 0.99f;

/** Fills each frame of the block with half the sums that the function forms of that frame in the two slots. */
template <typename Function>
void averageInto (StereoBlock block, StereoBlock first, StereoBlock second, Function getFrame) noexcept
{
    for (size_t i = 0; i < block.size(); ++i)
    {
        const auto [left, right] = getFrame (first.left[i], first.right[i], second.left[i], second.right[i]);
        block.left[i] = 0.5f * left;
        block.right[i] = 0.5f * right;
    }
}

void splitMidAndSide (StereoBlock input, StereoBlock mid, StereoBlock side) noexcept
{
    for (size_t i = 0; i < input.size(); ++i)
    {
        mid.left[i] = mid.right[i] = 0.5f * (input.left[i] + input.right[i]);
        side.left[i] = side.right[i] = 0.5f * (input.left[i] - input.right[i]);
    }
}
} // namespace

void Vyrmoth2AudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    const juce::ScopedLock lock (getCallbackLock());
    const juce::ScopedNoDenormals noDenormals;

    followRenderMode();
    followIrLink();

    if (pendingParameterUpdate)
        pushParametersToSlots();

    const auto numOutputs = getTotalNumOutputChannels();

    if (! areChannelCountsSupported (getTotalNumInputChannels(), numOutputs) || buffer.getNumChannels() < numOutputs)
        return;

    if (! audioPath->isPrepared)
    {
        buffer.clear();
        return;
    }

    synchroniseLfos();

    for (int start = 0, chunkSize = blockSize; start < buffer.getNumSamples(); start += chunkSize)
        processChunk (buffer, start, std::min (chunkSize, buffer.getNumSamples() - start));
}

/** An offline render starts from silence and with everything in place, whatever was played before it and whatever the
    host has sent since it prepared: a state, or the automation's first values.
*/
void Vyrmoth2AudioProcessor::followRenderMode()
{
    const auto isOffline = isNonRealtime();

    if (! std::exchange (audioPath->isRenderingOffline, isOffline) && isOffline)
    {
        prepareAudioPath();
        settleSlots (false);
    }
}

void Vyrmoth2AudioProcessor::synchroniseLfos()
{
    auto& position = audioPath->positionInfo;

    if (auto* hostPlayHead = getPlayHead())
        position = hostPlayHead->getPosition().orFallback (juce::AudioPlayHead::PositionInfo());
    else
        position.setIsPlaying (false);

    const auto hostTempo = position.getBpm().orFallback (defaultTempo);
    const auto tempo = hostTempo > 0.0 && std::isfinite ((float) hostTempo) ? hostTempo : defaultTempo;
    const auto seconds = position.getTimeInSeconds();

    for (int index = 0; index < numLfos; ++index)
    {
        const auto& values = parameters.lfos[index];

        if (! values.sync->get())
            continue;

        const auto hertz = tempo / (240.0 * getNoteLength (values.rate->getValue()).bars);
        audioPath->lfos[index].setFrequency (hertz);

        // Where the LFO would be had it run freely since the start of the song.
        if (position.getIsPlaying() && seconds)
        {
            const auto cycles = *seconds * hertz + values.phase->get();
            audioPath->lfos[index].resetPhase ((cycles - std::floor (cycles)) * juce::MathConstants<double>::twoPi);
        }
    }
}

/** A stretch of the host's block that fits the work buffers. */
void Vyrmoth2AudioProcessor::processChunk (juce::AudioBuffer<float>& buffer, int start, int numSamples)
{
    if (getTotalNumInputChannels() == 2)
    {
        processStereo (StereoBlock::of (buffer, numSamples, start));
        return;
    }

    const auto block = StereoBlock::of (audioPath->monoBuffer, numSamples);
    const std::span input (buffer.getReadPointer (0, start), block.size());

    block.copyFrom (input, input);
    processStereo (block);

    for (int channel = 0; channel < getTotalNumOutputChannels(); ++channel)
        buffer.copyFrom (channel, start, audioPath->monoBuffer, channel, 0, numSamples);
}

void Vyrmoth2AudioProcessor::processStereo (StereoBlock block)
{
    idleTicks = 0;
    ++audioPath->blockCount;

    if (bypassFader.isFullyBypassed())
    {
        std::ranges::fill (eqModulated, false);
        return;
    }

    const auto numSamples = block.getNumSamples();
    auto buffer = block.asBuffer();

    // One sample that is not finite would stay in the filters for good.
    vortan::sanitise (buffer);
    renderLfos (numSamples);

    if (playPreview (block))
    {
        std::ranges::fill (eqModulated, false);
        return;
    }

    const auto dry = StereoBlock::of (audioPath->dryBuffer, numSamples);
    dry.copyFrom (block);

    routeThroughSlots (block);
    audioPath->effects.process (block);
    mixWetAndDry (block, dry);
    limitOutput (block);
    bypassFader.process (buffer, audioPath->dryBuffer, numSamples);
}

void Vyrmoth2AudioProcessor::renderLfos (int numSamples) noexcept
{
    for (int index = 0; index < numLfos; ++index)
    {
        const auto length = parameters.lfos[index].enable->get() ? (size_t) numSamples : 0;
        const std::span signal (audioPath->lfoBuffers.getWritePointer (index), length);

        audioPath->lfos[index].render (signal);
        audioPath->lfoSignals[index] = signal;
    }
}

/** Replaces the block by a slot's preview, if one is playing; slot 1's when both are. */
bool Vyrmoth2AudioProcessor::playPreview (StereoBlock block) noexcept
{
    for (int slot = 0; slot < numSlots; ++slot)
    {
        if (! previewActive[slot])
            continue;

        block.clear();
        previewPlayers[slot].render (block);
        previewActive[slot] = ! previewPlayers[slot].hasReachedEnd();

        auto buffer = block.asBuffer();
        vortan::sanitise (buffer, previewCeiling);
        return true;
    }

    return false;
}

void Vyrmoth2AudioProcessor::routeThroughSlots (StereoBlock block)
{
    using enum ConvolutionMode;

    const auto mode = audioPath->mode = parameters.getConvolutionMode();
    const auto first = StereoBlock::of (audioPath->slots[0].buffer, block.getNumSamples());
    const auto second = StereoBlock::of (audioPath->slots[1].buffer, block.getNumSamples());

    switch (mode)
    {
        case single:
            processSlot (0, block);
            keepUnusedSlotInStep (second);
            return;

        case serial:
            processSlot (0, block);
            processSlot (1, block);
            return;

        case parallel:
        case trueStereo:
            first.copyFrom (block.left, block.left);
            second.copyFrom (block.right, block.right);
            break;

        case parallelMix:
            first.copyFrom (block);
            second.copyFrom (block);
            break;

        case midSide: splitMidAndSide (block, first, second); break;

        default: return;
    }

    processSlot (0, first);
    processSlot (1, second);

    if (mode == parallel)
        averageInto (block, first, second,
                     [] (float l1, float r1, float l2, float r2) { return std::pair (l1 + r1, l2 + r2); });
    else if (mode == midSide)
        averageInto (block, first, second,
                     [] (float l1, float r1, float l2, float r2)
                     { return std::pair ((l1 + r1) + (l2 + r2), (l1 + r1) - (l2 + r2)); });
    else
        averageInto (block, first, second,
                     [] (float l1, float r1, float l2, float r2) { return std::pair (l1 + l2, r1 + r2); });
}

/** Slot 2 is not heard in "SINGLE", but its loads must finish. */
void Vyrmoth2AudioProcessor::keepUnusedSlotInStep (StereoBlock scratch)
{
    if (slotLoadState[1] != SlotLoadState::idle)
    {
        scratch.clear();
        processSlot (1, scratch);
    }

    eqModulated[1] = false;
}

void Vyrmoth2AudioProcessor::mixWetAndDry (StereoBlock wet, StereoBlock dry) noexcept
{
    const auto scaledDry = StereoBlock::of (audioPath->slotDryBuffer, dry.getNumSamples());
    scaledDry.copyFrom (dry);

    parameters.wet->applyGainRamp (wet.left, wet.right);
    parameters.dry->applyGainRamp (scaledDry.left, scaledDry.right);

    juce::FloatVectorOperations::add (wet.left.data(), scaledDry.left.data(), wet.size());
    juce::FloatVectorOperations::add (wet.right.data(), scaledDry.right.data(), wet.size());
}

void Vyrmoth2AudioProcessor::limitOutput (StereoBlock block) noexcept
{
    // At full feedback the chorus and the phaser can run away. Whatever has overflowed starts again from silence.
    if (auto buffer = block.asBuffer(); ! vortan::sanitise (buffer, outputCeiling))
    {
        audioPath->effects.reset();

        for (auto& slot : audioPath->slots)
        {
            slot.filter.reset();
            slot.equaliser.reset();
        }
    }

    if (settings.softClip)
        for (const auto channel : { block.left, block.right })
            for (auto& sample : channel)
                sample = (float) vortan::softSaturation (sample);
}
