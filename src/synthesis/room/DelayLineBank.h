#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <span>

/** Circular delay lines of one length, written and read a block at a time at a position that they share. */
class DelayLineBank
{
public:
    /** @param length  in samples; at least the longest delay plus one block */
    DelayLineBank (int numLines, int length);

    /** Reads the block that begins `delay` samples behind the write position, scaled by a gain. */
    void read (int line, int delay, float gain, std::span<float> block) const noexcept;

    void write (int line, std::span<const float> block) noexcept;

    /** Moves the write position on, once every line has been written. */
    void advance (int numSamples) noexcept;

private:
    juce::AudioBuffer<float> lines;
    int writePosition = 0;
};
