/*
 * Takes the host's buffer to the plug-in's output, under the callback lock. Each call first
 * settles the state that the block depends on (render mode, link, pending parameters, LFO phases),
 * then cuts the buffer into chunks that fit the work buffers. A chunk leaves early if it is
 * bypassed or replaced by a preview; otherwise it passes the slots as the mode routes them, then
 * the effects, the wet and dry mix, the output ceiling and the bypass fade. The stages work in
 * place and share the buffers in AudioPath, so their order matters.
 */
#include "core/NoDenormals.h"
#include "core/Sanitising.h"
#include "core/ShapingCurve.h"
#include "processor/AudioPath.h"
#include "processor/ModeRouting.h"

namespace
{
constexpr double defaultTempo = 120.0;
constexpr float outputCeiling = 5.623413f; // +15 dB
constexpr float previewCeiling = 0.99f;

using routing::Frame;

/** Runs the slots over the block, frame by frame as the routing gives each stage. */
template <typename Routing, typename RunSlot, typename KeepInStep>
void routeFrames (StereoBlock block, StereoBlock first, StereoBlock second, const Routing& routing, RunSlot runSlot,
                  KeepInStep keepUnusedSlotInStep)
{
    for (size_t i = 0; i < block.size(); ++i)
    {
        const auto input = Frame::of (block, i);
        routing.apply (i, [&] (ConvolutionMode mode) { return routing::feedFirstSlot (mode, input); })
            .writeTo (first, i);
    }

    // The slot overwrites its input with its output, so from here on `first` holds what slot 1
    // made of it.
    runSlot (0, first);

    if (routing.usesSecondSlot())
    {
        for (size_t i = 0; i < block.size(); ++i)
        {
            const auto input = Frame::of (block, i), fromFirst = Frame::of (first, i);
            routing.apply (i, [&] (ConvolutionMode mode) { return routing::feedSecondSlot (mode, input, fromFirst); })
                .writeTo (second, i);
        }

        runSlot (1, second);
    }
    else
    {
        keepUnusedSlotInStep (second);
    }

    // The block has kept the untouched input until now, and each frame is read before it is
    // written. In midSide an input of (1, 0) feeds both slots 0.5; if they pass it unchanged, mid
    // and side are both 1 and the frame comes out as (1, 0) again.
    for (size_t i = 0; i < block.size(); ++i)
    {
        const auto input = Frame::of (block, i), fromFirst = Frame::of (first, i), fromSecond = Frame::of (second, i);
        routing.apply (i, [&] (ConvolutionMode mode) { return routing::combine (mode, input, fromFirst, fromSecond); })
            .writeTo (block, i);
    }
}
} // namespace

void Vyrmoth2AudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    const juce::ScopedLock lock (getCallbackLock());
    const vortan::ScopedNoDenormals noDenormals;

    followRenderMode();
    // Comes before the push, which would otherwise hand on the values that slot 2 had before it
    // followed the link.
    followIrLink();

    if (pendingParameterUpdate)
        pushParametersToSlots();

    const auto numOutputs = getTotalNumOutputChannels();

    if (! areChannelCountsSupported (getTotalNumInputChannels(), numOutputs) || buffer.getNumChannels() < numOutputs)
        return;

    // Tested only after followRenderMode(), since that can prepare the path anew.
    if (! audioPath->isPrepared)
    {
        buffer.clear();
        return;
    }

    // Once for each host block, as the host's position is that of its first sample. The chunks
    // then render on from there.
    synchroniseLfos();

    // With a blockSize of 512, 1200 samples run as 512, 512 and 176.
    for (int start = 0, chunkSize = blockSize; start < buffer.getNumSamples(); start += chunkSize)
        processChunk (buffer, start, std::min (chunkSize, buffer.getNumSamples() - start));
}

/** An offline render starts from silence and with everything in place, whatever was played before it and whatever the
    host has sent since it prepared: a state, or the automation's first values.
*/
void Vyrmoth2AudioProcessor::followRenderMode()
{
    const auto isOffline = isNonRealtime();

    // The exchange stands first so that the flag is stored in every block, also on the way back to
    // real time. Only the first offline block after that, or after the host has prepared, gets
    // past the test.
    if (! std::exchange (audioPath->isRenderingOffline, isOffline) && isOffline)
    {
        prepareAudioPath();
        settleSlots (false);
    }
}

void Vyrmoth2AudioProcessor::synchroniseLfos()
{
    auto& position = audioPath->positionInfo;

    // Without a play head the last tempo stays in use, but no phase is set from the old time.
    if (auto* hostPlayHead = getPlayHead())
        position = hostPlayHead->getPosition().orFallback (juce::AudioPlayHead::PositionInfo());
    else
        position.setIsPlaying (false);

    const auto hostTempo = position.getBpm().orFallback (defaultTempo);
    // A tempo of zero, below zero, or not finite would give the LFOs a useless frequency, so the
    // default replaces it.
    const auto tempo = hostTempo > 0.0 && std::isfinite ((float) hostTempo) ? hostTempo : defaultTempo;
    const auto seconds = position.getTimeInSeconds();

    for (int index = 0; index < numLfos; ++index)
    {
        const auto& values = parameters.lfos[index];

        // An LFO that is not synchronised has its frequency from pushParametersToSlots().
        if (! values.sync->get())
            continue;

        // A bar counts as four beats and so lasts 240 / tempo seconds. At 120 bpm a length of 0.25
        // bars gives 120 / 60 = 2 Hz.
        const auto hertz = tempo / (240.0 * getNoteLength (values.rate->getValue()).bars);
        audioPath->lfos[index].setFrequency (hertz);

        // Where the LFO would be had it run freely since the start of the song.
        if (position.getIsPlaying() && seconds)
        {
            // Only the fraction of the cycles matters: 3.3 s at 2 Hz with a phase of 0.25 is 6.85
            // cycles, so 0.85 of a turn. Rounding down keeps it in range for times before the
            // song's start too: -0.3 becomes 0.7.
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

    // The host's buffer may have a single channel here, so the input is doubled into a stereo
    // buffer of our own.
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
    // Counts chunks, also those that leave early below. processSlot() finds a gap by it: a slot
    // that last ran in 41 and is next run in 43 starts afresh.
    ++audioPath->blockCount;

    if (bypassFader.isFullyBypassed())
    {
        // processSlot(), which otherwise keeps these flags current, does not run in this block.
        std::ranges::fill (eqModulated, false);
        return;
    }

    const auto numSamples = block.getNumSamples();
    auto buffer = block.asBuffer();

    // One sample that is not finite would stay in the filters for good.
    vortan::sanitise (buffer);
    // Ahead of the preview, so that the LFOs go on while one plays.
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
    // Before the bypass fade, so that neither the ceiling nor the soft clipping touches the dry
    // signal that it fades to.
    limitOutput (block);
    bypassFader.process (buffer, audioPath->dryBuffer, numSamples);
}

/** An LFO that starts as an earlier one did takes that one's samples, as LFOs set alike do. */
void Vyrmoth2AudioProcessor::renderLfos (int numSamples) noexcept
{
    auto& lfos = audioPath->lfos;
    std::array<std::optional<Lfo::SineCourse>, numLfos> courses;

    for (size_t index = 0; index < (size_t) numLfos; ++index)
    {
        // An LFO that is off gets an empty signal, which routeLfos() skips.
        const auto length = parameters.lfos[(int) index].enable->get() ? (size_t) numSamples : 0;
        const std::span signal (audioPath->lfoBuffers.getWritePointer ((int) index), length);
        // Taken before the LFO renders, while it still describes the start of this block.
        courses[index] = lfos[index].getSineCourse();

        const auto rendersAlike = [&] (size_t earlier) {
            return courses[index] && courses[earlier] == courses[index]
                   && audioPath->lfoSignals[earlier].size() == length;
        };

        auto leader = (size_t) 0;

        while (leader < index && ! rendersAlike (leader))
            ++leader;

        // If the search found no match, leader equals index and the LFO renders for itself.
        if (leader < index && length > 0)
        {
            std::ranges::copy (audioPath->lfoSignals[leader], signal.begin());
            // Copying samples does not move this LFO on, so it catches up with the leader, which
            // has already rendered the block.
            lfos[index].followSine (lfos[leader]);
        }
        else
        {
            lfos[index].render (signal);
        }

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
        // Once the end is reached, the next block goes through the slots again.
        previewActive[slot] = ! previewPlayers[slot].hasReachedEnd();

        auto buffer = block.asBuffer();
        // A preview never gets to limitOutput(), so it has a ceiling of its own.
        vortan::sanitise (buffer, previewCeiling);
        return true;
    }

    return false;
}

/** A change of mode crossfades the routings, since the slots go on with the signals that they have. */
void Vyrmoth2AudioProcessor::routeThroughSlots (StereoBlock block)
{
    using enum ConvolutionMode;

    auto& fade = audioPath->modeFade;
    // Ignored while a fade runs. As it is called for every block, a mode chosen meanwhile is taken
    // up after that fade ends.
    fade.follow (parameters.getConvolutionMode());

    const auto first = StereoBlock::of (audioPath->slots[0].buffer, block.getNumSamples());
    const auto second = StereoBlock::of (audioPath->slots[1].buffer, block.getNumSamples());

    const auto route = [&] (const auto& routing)
    {
        routeFrames (
            block, first, second, routing, [this] (int slot, StereoBlock signal) { processSlot (slot, signal); },
            [this] (StereoBlock scratch) { keepUnusedSlotInStep (scratch); });
    };

    if (fade.isFading())
    {
        route (fade);
        // Only after the routing, because the fade counts its frames from the progress at the
        // start of the block.
        fade.advance (block.size());
        return;
    }

    // Each case makes the mode a compile-time constant, so the frame loops need not choose it
    // again for every sample. A mode outside the list matches none, and the block keeps its input.
    switch (fade.getMode())
    {
        case single: return route (routing::Steady<single>());
        case serial: return route (routing::Steady<serial>());
        case parallel: return route (routing::Steady<parallel>());
        case parallelMix: return route (routing::Steady<parallelMix>());
        case trueStereo: return route (routing::Steady<trueStereo>());
        case midSide: return route (routing::Steady<midSide>());
    }
}

/** Slot 2 is not heard in "SINGLE", but its loads must finish. */
void Vyrmoth2AudioProcessor::keepUnusedSlotInStep (StereoBlock scratch)
{
    if (slotLoadState[1] != SlotLoadState::idle)
    {
        // The slot runs on silence just to move its load along; its output is not used.
        scratch.clear();
        processSlot (1, scratch);
    }

    // Set last, since processSlot() may have raised it for a slot that nobody hears.
    eqModulated[1] = false;
}

void Vyrmoth2AudioProcessor::mixWetAndDry (StereoBlock wet, StereoBlock dry) noexcept
{
    // Scales a copy, as the bypass fade still needs the dry buffer at full level. The slots have
    // finished with slotDryBuffer by now.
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
