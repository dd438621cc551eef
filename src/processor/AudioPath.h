#pragma once

#include "processor/Vyrmoth2AudioProcessor.h"
#include "processor/dsp/EffectChain.h"
#include "processor/dsp/Lfo.h"
#include "processor/dsp/PreDelayLine.h"
#include "processor/dsp/SlotEqState.h"

/** The part of the processor that only the holder of the callback lock touches. Buffers hold `blockSize` samples. */
struct Vyrmoth2AudioProcessor::AudioPath
{
    explicit AudioPath (const HostParameters& hostParameters) : effects (hostParameters) {}

    struct Slot
    {
        juce::AudioBuffer<float> buffer;
        PreDelayLine preDelayLine;
        SlotFilter filter;
        SlotEqState equaliser;
        BypassCrossfader bypassFader;
        bool previewResetPending = false;
    };

    PerSlot<Slot> slots;
    EffectChain effects;

    std::array<Lfo, numLfos> lfos;
    juce::AudioBuffer<float> lfoBuffers;                    ///< One channel for each LFO.
    std::array<std::span<const float>, numLfos> lfoSignals; ///< Of the present block; empty while an LFO is off.

    juce::AudioBuffer<float> monoBuffer, dryBuffer, slotDryBuffer;

    /** The last position that the host gave. */
    juce::AudioPlayHead::PositionInfo positionInfo;

    /** Slot 2's own values, which it gets back when "IR Link" goes off. */
    std::array<float, SlotParameters::numLinked> linkedSlot2Values {};
    bool irLinkActive = false;

    /** The rate and block size for which the responses were last loaded. */
    double lastPreparedSampleRate = 0.0;
    int lastPreparedBlockSize = 0;
};
