#pragma once

#include "processor/ModeRouting.h"
#include "processor/Vyrmoth2AudioProcessor.h"
#include "processor/dsp/EffectChain.h"
#include "processor/dsp/Lfo.h"
#include "processor/dsp/PreDelayLine.h"
#include "processor/dsp/SlotEqState.h"

/** The part of the processor that only the holder of the callback lock touches. Buffers hold `blockSize` samples. */
struct Vyrmoth2AudioProcessor::AudioPath
{
    explicit AudioPath (const HostParameters& hostParameters) : effects (hostParameters)
    {
        for (auto& slot : slots)
        {
            slot.filter.shareCourse (&filterCourse);
            slot.equaliser.sharePlan (&equaliserPlan);
        }
    }

    /** The slots point at what they share within it. */
    AudioPath (const AudioPath&) = delete;
    AudioPath& operator= (const AudioPath&) = delete;

    struct Slot
    {
        juce::AudioBuffer<float> buffer;
        PreDelayLine preDelayLine;
        SlotFilter filter;
        SlotEqState equaliser;
        BypassCrossfader bypassFader;
        GainRamp inputRamp { GainRamp::Direction::rising }; ///< Runs when the slot resumes.
        juce::uint64 lastBlockRun = 0;
    };

    PerSlot<Slot> slots;

    /** What one slot's filter and equaliser worked out that the other's can take, as when the slots are linked. */
    SlotFilter::SharedCourse filterCourse;
    SlotEqState::SharedPlan equaliserPlan;
    EffectChain effects;
    juce::uint64 blockCount = 0;
    routing::ModeFade modeFade; ///< Its mode is that of the present block.

    /** Every buffer has its size. False after memory ran out in a preparation. */
    bool isPrepared = false;

    /** The last block belonged to an offline render, and the host has not prepared since. */
    bool isRenderingOffline = false;

    std::array<Lfo, numLfos> lfos;
    juce::AudioBuffer<float> lfoBuffers;                    ///< One channel for each LFO.
    std::array<std::span<const float>, numLfos> lfoSignals; ///< Of the present block; empty while an LFO is off.

    juce::AudioBuffer<float> monoBuffer, dryBuffer, slotDryBuffer;

    /** The last position that the host gave. */
    juce::AudioPlayHead::PositionInfo positionInfo;

    /** Slot 2's own values, which it gets back when "IR Link" goes off. */
    std::array<float, SlotParameters::numLinked> linkedSlot2Values {};
    bool irLinkActive = false;

    /** What the host last prepared with. */
    double lastPreparedSampleRate = 0.0;
    int lastPreparedBlockSize = 0;
};
