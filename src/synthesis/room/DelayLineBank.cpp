/*
 * Holds each delay line as one channel of a buffer that is used as a ring. Reads and writes split
 * a block in two where it crosses the end.
 */
#include "synthesis/room/DelayLineBank.h"

DelayLineBank::DelayLineBank (int numLines, int length) : lines (numLines, length)
{
    // A new AudioBuffer is not zeroed, and the first reads reach samples that nothing has written
    // yet.
    lines.clear();
}

void DelayLineBank::read (int line, int delay, float gain, std::span<float> block) const noexcept
{
    const auto size = static_cast<int> (block.size());
    // With 100 samples, a write position of 10 and a delay of 30, the start is 80. A block of 32
    // then takes 20 samples from there and 12 from the front.
    const auto start = juce::negativeAwareModulo (writePosition - delay, lines.getNumSamples());
    const auto beforeWrap = std::min (size, lines.getNumSamples() - start);
    const auto* samples = lines.getReadPointer (line);

    juce::FloatVectorOperations::copyWithMultiply (block.data(), samples + start, gain, beforeWrap);
    juce::FloatVectorOperations::copyWithMultiply (block.data() + beforeWrap, samples, gain, size - beforeWrap);
}

void DelayLineBank::write (int line, std::span<const float> block) noexcept
{
    const auto size = static_cast<int> (block.size());
    const auto beforeWrap = std::min (size, lines.getNumSamples() - writePosition);

    lines.copyFrom (line, writePosition, block.data(), beforeWrap);
    lines.copyFrom (line, 0, block.data() + beforeWrap, size - beforeWrap);
}

void DelayLineBank::advance (int numSamples) noexcept
{
    writePosition = (writePosition + numSamples) % lines.getNumSamples();
}
