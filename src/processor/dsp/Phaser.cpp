#include "processor/dsp/Phaser.h"

namespace
{
constexpr float lowestHz = 20.0f;

float getHighestHz (double sampleRate) noexcept
{
    return (float) std::min (20000.0, 0.49 * sampleRate);
}
} // namespace

void Phaser::prepare (const juce::dsp::ProcessSpec& spec)
{
    sampleRate = spec.sampleRate;
    prepareSweep (sampleRate, sampleRate / samplesPerUpdate, (int) spec.maximumBlockSize / samplesPerUpdate + 1);
    setCutoff (cutoff);
    reset();
}

void Phaser::reset() noexcept
{
    resetSweep();
    channels = {};
    updateCounter = 0;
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

/** The LFO sweeps the cutoff on a logarithmic scale. */
std::span<const float> Phaser::renderCutoffs (size_t numSamples) noexcept
{
    const auto firstUpdate = (size_t) ((samplesPerUpdate - updateCounter) % samplesPerUpdate);

    if (numSamples <= firstUpdate)
        return {};

    const auto cutoffs = renderSweep ((numSamples - firstUpdate + samplesPerUpdate - 1) / samplesPerUpdate);

    // juce::mapToLog10(), with the logarithms of the range's ends worked out once.
    const auto logLowest = std::log10 (lowestHz), logHighest = std::log10 (getHighestHz (sampleRate));

    for (auto& hertz : cutoffs)
        hertz = std::pow (10.0f,
                          juce::jlimit (0.0f, 1.0f, hertz + normalisedCentre) * (logHighest - logLowest) + logLowest);

    return cutoffs;
}

void Phaser::process (const juce::dsp::ProcessContextReplacing<float>& context) noexcept
{
    auto& block = context.getOutputBlock();
    const auto numSamples = block.getNumSamples();
    const auto* nextCutoff = renderCutoffs (numSamples).data();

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
