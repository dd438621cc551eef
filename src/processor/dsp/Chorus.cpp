/*
 * Delays a stereo signal by a swept time and feeds part of the result back, replacing the block
 * with the delayed signal. Preparation sizes the line for the longest delay, so processing never
 * resizes it. For each block the sweep is first turned into delays in samples, which the loop then
 * uses for both channels.
 */
#include "processor/dsp/Chorus.h"

namespace
{
constexpr float centreDelayMs = 7.0f;
constexpr float longestCentreDelayMs = 100.0f;
constexpr float delayModulationMs = 20.0f;
} // namespace

void Chorus::prepare (const juce::dsp::ProcessSpec& spec)
{
    sampleRate = spec.sampleRate;

    const auto longestDelay =
        (int) std::ceil ((delayModulationMs * largestSweep + longestCentreDelayMs) * sampleRate / 1000.0);
    line.assign ((size_t) std::max (4, longestDelay + 1), {});

    prepareSweep (sampleRate, sampleRate, (int) spec.maximumBlockSize);
    reset();
}

void Chorus::reset() noexcept
{
    // The fed-back output is cleared along with the line, or the old sound would re-enter with the
    // next sample.
    resetSweep();
    std::ranges::fill (line, Frame());
    position = 0;
    lastOutput = {};
}

/** At least a millisecond. */
std::span<const float> Chorus::renderDelays (size_t numSamples) noexcept
{
    const auto delays = renderSweep (numSamples);

    // The sweep is overwritten in place. At 48 kHz, 0 gives 7 ms or 336 samples, while -0.5 gives
    // -3 ms, which is raised to 1 ms or 48 samples.
    for (auto& delay : delays)
        delay = (float) (std::max (1.0f, delayModulationMs * delay + centreDelayMs) * sampleRate / 1000.0);

    return delays;
}

void Chorus::process (const juce::dsp::ProcessContextReplacing<float>& context) noexcept
{
    auto& block = context.getOutputBlock();
    const auto numSamples = block.getNumSamples();

    auto* const left = block.getChannelPointer (0);
    auto* const right = block.getChannelPointer (1);
    const auto* const delayed = renderDelays (numSamples).data();
    const auto size = (int) line.size();
    // At exactly this delay the second frame read is the one just written, but its fraction is
    // zero.
    const auto longest = (float) (size - 1);

    for (size_t i = 0; i < numSamples; ++i)
    {
        line[(size_t) position] = { left[i] - lastOutput.left, right[i] - lastOutput.right };

        // Linear interpolation between the samples on either side of the delay.
        const auto delay = juce::jlimit (0.0f, longest, delayed[i]);
        const auto whole = (int) std::floor (delay);
        const auto fraction = delay - (float) whole;
        // Older frames lie at higher indices. With size 100, position 98 and delay 3.25, frames
        // 101 and 102 wrap to 1 and 2, weighted 0.75 and 0.25.
        auto first = position + whole, second = first + 1;

        // Both lie less than twice the line's length on: one subtraction brings either back into it.
        if (second >= size)
        {
            first -= first >= size ? size : 0;
            second -= size;
        }

        const auto& [left1, right1] = line[(size_t) first];
        const auto& [left2, right2] = line[(size_t) second];
        left[i] = left1 + fraction * (left2 - left1);
        right[i] = right1 + fraction * (right2 - right1);

        // Taken once per frame, so both channels get the same gain.
        const auto gain = feedbackGain.getNextValue();
        lastOutput = { left[i] * gain, right[i] * gain };
        position = position == 0 ? size - 1 : position - 1; // Without a division at every sample.
    }
}
