#pragma once

#include "core/GainRamp.h"
#include "core/StereoLaws.h"
#include "processor/dsp/StereoBlock.h"
#include "processor/parameters/HostParameters.h"

#include <juce_dsp/juce_dsp.h>

/** The chorus or the phaser, whose wet signal is mixed in here so that it costs nothing while it is not heard. Audio
    thread only.
*/
template <typename Effect>
class ModulationEffect
{
public:
    void prepare (const juce::dsp::ProcessSpec& spec)
    {
        effect.prepare (spec);
        wetBuffer.setSize (2, (int) spec.maximumBlockSize);
        mix.reset (spec.sampleRate, rampSeconds);
        inputRamp.setRampTime (spec.sampleRate, rampSeconds * 1000.0);
    }

    void setParameters (const ModulationEffectParameters& parameters) noexcept
    {
        effect.setRate (parameters.rate->get());
        effect.setDepth (parameters.depth->get());
        effect.setFeedback (parameters.feedback->get());

        const auto wasHeard = isHeard();
        mix.setTarget (parameters.enable->get() ? parameters.mix->get() : 0.0f);

        // The effect starts from silence. Its input fades in, or the onset would come out of its delay as a click.
        if (! wasHeard && isHeard())
        {
            effect.reset();
            inputRamp.restart();
        }
    }

    /** Forgets the signal so far, and ends the glides. */
    void reset() noexcept
    {
        effect.reset();
        mix.snapToTarget();
        inputRamp.end();
    }

    void process (StereoBlock block) noexcept
    {
        if (! isHeard())
            return;

        const auto wet = StereoBlock::of (wetBuffer, block.getNumSamples());
        wet.copyFrom (block);
        inputRamp.apply (wetBuffer, block.getNumSamples());

        auto audioBlock = juce::dsp::AudioBlock<float> (wetBuffer).getSubBlock (0, block.size());
        effect.process (juce::dsp::ProcessContextReplacing<float> (audioBlock));

        for (size_t i = 0; i < block.size(); ++i)
        {
            const auto share = mix.getNextValue();
            block.left[i] = vortan::blend (block.left[i], wet.left[i], share);
            block.right[i] = vortan::blend (block.right[i], wet.right[i], share);
        }
    }

private:
    static constexpr double rampSeconds = 0.05;

    bool isHeard() const noexcept { return mix.isRamping() || mix.getTarget() > 0.0f; }

    Effect effect;
    juce::AudioBuffer<float> wetBuffer;
    LinearSmoother mix { 0.0f };
    GainRamp inputRamp { GainRamp::Direction::rising };
};
