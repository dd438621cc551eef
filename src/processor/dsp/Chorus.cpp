#include "processor/dsp/Chorus.h"

namespace
{
constexpr float centreDelayMs = 7.0f;
constexpr float longestCentreDelayMs = 100.0f;
constexpr float delayModulationMs = 20.0f; ///< At full depth, where the LFO reaches half of it either way.
constexpr float lfoScale = 0.5f;
constexpr double rampSeconds = 0.05;
} // namespace

Chorus::Chorus()
{
    lfo.initialise ([] (float x) { return std::sin (x); });
}

void Chorus::prepare (const juce::dsp::ProcessSpec& spec)
{
    sampleRate = spec.sampleRate;

    const auto longestDelay =
        (int) std::ceil ((delayModulationMs * lfoScale + longestCentreDelayMs) * sampleRate / 1000.0);
    line.assign ((size_t) std::max (4, longestDelay + 1), {});

    lfo.prepare (spec);
    delays.setSize (1, (int) spec.maximumBlockSize);

    update();
    reset();
}

void Chorus::reset() noexcept
{
    std::ranges::fill (line, Frame());
    position = 0;
    lastOutput = {};
    lfo.reset();
    lfoDepth.reset (sampleRate, rampSeconds);
    feedbackGain.reset (sampleRate, rampSeconds);
}

void Chorus::setRate (float hertz) noexcept
{
    rate = hertz;
    update();
}

void Chorus::setDepth (float newDepth) noexcept
{
    depth = newDepth;
    update();
}

void Chorus::setFeedback (float newFeedback) noexcept
{
    feedback = newFeedback;
    update();
}

void Chorus::update() noexcept
{
    lfo.setFrequency (rate);
    lfoDepth.setTargetValue (depth * lfoScale);
    feedbackGain.setTargetValue (feedback);
}

/** The delay of each sample of the block, in samples, at least a millisecond. */
void Chorus::renderDelays (size_t numSamples) noexcept
{
    auto block = juce::dsp::AudioBlock<float> (delays).getSubBlock (0, numSamples);
    block.clear();
    lfo.process (juce::dsp::ProcessContextReplacing<float> (block));
    block.multiplyBy (lfoDepth);

    for (auto& delay : std::span (delays.getWritePointer (0), numSamples))
        delay = (float) (std::max (1.0f, delayModulationMs * delay + centreDelayMs) * sampleRate / 1000.0);
}

void Chorus::process (const juce::dsp::ProcessContextReplacing<float>& context) noexcept
{
    auto& block = context.getOutputBlock();
    const auto numSamples = block.getNumSamples();
    renderDelays (numSamples);

    auto* const left = block.getChannelPointer (0);
    auto* const right = block.getChannelPointer (1);
    const auto* const delayed = delays.getReadPointer (0);
    const auto size = (int) line.size();
    const auto longest = (float) (size - 1);

    for (size_t i = 0; i < numSamples; ++i)
    {
        line[(size_t) position] = { left[i] - lastOutput.left, right[i] - lastOutput.right };

        // Linear interpolation between the samples on either side of the delay.
        const auto delay = juce::jlimit (0.0f, longest, delayed[i]);
        const auto whole = (int) std::floor (delay);
        const auto fraction = delay - (float) whole;
        auto first = position + whole, second = first + 1;

        if (second >= size)
        {
            first %= size;
            second %= size;
        }

        const auto& [left1, right1] = line[(size_t) first];
        const auto& [left2, right2] = line[(size_t) second];
        left[i] = left1 + fraction * (left2 - left1);
        right[i] = right1 + fraction * (right2 - right1);

        const auto gain = feedbackGain.getNextValue();
        lastOutput = { left[i] * gain, right[i] * gain };
        position = (position + size - 1) % size;
    }
}
