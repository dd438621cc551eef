/*
 * Carries each block through the effects in a fixed order, with settings that pushParameters()
 * hands over from the host parameters and that hold until its next call; prepare() makes the first
 * such call itself.
 */
#include "processor/dsp/EffectChain.h"

#include "processor/parameters/Units.h"

void EffectChain::prepare (double sampleRate, int maximumBlockSize)
{
    const juce::dsp::ProcessSpec format { sampleRate, (juce::uint32) maximumBlockSize, 2 };
    compressor.prepare (sampleRate);
    chorus.prepare (format);
    phaser.prepare (format);

    pushParameters();
    waveshaper.prepare (sampleRate);
    reset();
}

void EffectChain::pushParameters() noexcept
{
    const auto threshold = parameters.compressor.threshold->get();
    compressor.setThreshold (threshold * units::lowestThresholdDb);
    compressor.setRatio (parameters.compressor.ratio->get());
    compressor.setAttack (units::attackMs (parameters.compressor.attack->get()));
    compressor.setRelease (units::releaseMs (parameters.compressor.release->get()));
    // The parameter that sets the threshold also sets this gain, through its square: 0 gives 1,
    // 0.5 gives 1 + 14 * 0.25 = 4.5, and 1 gives 15.
    makeUpGain = 1.0f + 14.0f * threshold * threshold;

    chorus.setParameters (parameters.chorus);
    phaser.setParameters (parameters.phaser);
    waveshaper.setTargets (parameters.waveshaper.shape->get(), parameters.waveshaper.ceiling->get());
}

void EffectChain::reset() noexcept
{
    compressor.reset();
    chorus.reset();
    phaser.reset();
}

void EffectChain::process (StereoBlock block) noexcept
{
    // Switched on again, the compressor starts from silence, and not with the gain reduction of what it last heard.
    if (parameters.compressor.enable->get())
        compressor.process (block, makeUpGain);
    else
        compressor.reset();

    chorus.process (block);
    phaser.process (block);

    // The switch and the mix are read afresh for each block, whereas shape and ceiling change only
    // through pushParameters().
    if (parameters.waveshaper.enable->get())
        waveshaper.process (block, *parameters.waveshaper.mix);
}
