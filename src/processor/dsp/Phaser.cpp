#include "processor/dsp/Phaser.h"

namespace
{
constexpr float lowestHz = 20.0f;
constexpr double rampSeconds = 0.05;

float getHighestHz (double sampleRate) noexcept
{
    return (float) std::min (20000.0, 0.49 * sampleRate);
}
} // namespace

Phaser::Phaser()
{
    lfo.initialise ([] (float x) { return std::sin (x); });
}

void Phaser::prepare (const juce::dsp::ProcessSpec& spec)
{
    sampleRate = spec.sampleRate;
    auto lfoSpec = spec;
    lfoSpec.sampleRate /= samplesPerUpdate;
    lfoSpec.maximumBlockSize = spec.maximumBlockSize / samplesPerUpdate + 1;
    lfo.prepare (lfoSpec);
    cutoffs.setSize (1, (int) lfoSpec.maximumBlockSize);

    setCutoff (cutoff);
    update();
    reset();
}

void Phaser::reset() noexcept
{
    channels = {};
    lfo.reset();
    lfoDepth.reset (sampleRate / samplesPerUpdate, rampSeconds);
    feedbackGain.reset (sampleRate, rampSeconds);
    updateCounter = 0;
}

void Phaser::setRate (float hertz) noexcept
{
    rate = hertz;
    update();
}

void Phaser::setDepth (float newDepth) noexcept
{
    depth = newDepth;
    update();
}

void Phaser::setFeedback (float newFeedback) noexcept
{
    feedback = newFeedback;
    update();
}

void Phaser::update() noexcept
{
    lfo.setFrequency (rate);
    lfoDepth.setTargetValue (depth * 0.5f);
    feedbackGain.setTargetValue (feedback);
}

void Phaser::setCutoff (float hertz) noexcept
{
    cutoff = hertz;

    const auto g = (float) std::tan (juce::MathConstants<double>::pi * cutoff / sampleRate);
    const auto integratorGain = g / (1.0f + g);

    direct = 2.0f * integratorGain - 1.0f;
    fromState = 2.0f * (1.0f - integratorGain);
    fromInput = 2.0f * integratorGain;
    keptState = 1.0f - 2.0f * integratorGain;
}

/** The cutoffs of the updates that fall in the next samples, which the LFO sweeps on a logarithmic scale. */
void Phaser::renderCutoffs (size_t numSamples) noexcept
{
    const auto firstUpdate = (size_t) ((samplesPerUpdate - updateCounter) % samplesPerUpdate);

    if (numSamples <= firstUpdate)
        return;

    const auto numUpdates = (numSamples - firstUpdate + samplesPerUpdate - 1) / samplesPerUpdate;

    auto block = juce::dsp::AudioBlock<float> (cutoffs).getSubBlock (0, numUpdates);
    block.clear();
    lfo.process (juce::dsp::ProcessContextReplacing<float> (block));
    block.multiplyBy (lfoDepth);

    for (auto& hertz : std::span (cutoffs.getWritePointer (0), numUpdates))
        hertz =
            juce::mapToLog10 (juce::jlimit (0.0f, 1.0f, hertz + normalisedCentre), lowestHz, getHighestHz (sampleRate));
}

void Phaser::process (const juce::dsp::ProcessContextReplacing<float>& context) noexcept
{
    auto& block = context.getOutputBlock();
    const auto numSamples = block.getNumSamples();
    const auto* nextCutoff = cutoffs.getReadPointer (0);
    renderCutoffs (numSamples);

    auto* const left = block.getChannelPointer (0);
    auto* const right = block.getChannelPointer (1);
    auto [first, second] = channels;

    const auto allPasses = [this] (float input, Channel& channel) noexcept
    {
        for (auto& state : channel.states)
        {
            const auto output = direct * input + fromState * state;
            state = fromInput * input + keptState * state;
            input = output;
        }

        return input;
    };

    for (size_t i = 0; i < numSamples; ++i)
    {
        if (updateCounter == 0)
            setCutoff (*nextCutoff++);

        updateCounter = (updateCounter + 1) % samplesPerUpdate;

        const auto gain = feedbackGain.getNextValue();
        const auto leftOut = allPasses (left[i] - first.lastOutput, first);
        const auto rightOut = allPasses (right[i] - second.lastOutput, second);

        left[i] = leftOut;
        right[i] = rightOut;
        first.lastOutput = leftOut * gain;
        second.lastOutput = rightOut * gain;
    }

    channels = { first, second };
}
