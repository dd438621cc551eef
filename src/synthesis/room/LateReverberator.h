#pragma once

#include "synthesis/room/BandSplitter.h"
#include "synthesis/room/DelayLineBank.h"

/** The late tail of a room: a feedback delay network for each octave band, decaying at that band's rate. */
class LateReverberator
{
public:
    static constexpr int blockSize = 512;

    /** @param decayTimes  the seconds in which each band falls by 60 dB */
    LateReverberator (double sampleRate, const BandValues& decayTimes);

    /** Feeds the block of channel 0 that begins at `start` to the networks and adds their answer to that block, from
        a different delay line for each channel. Blocks must follow one another, and only the last may be short.
    */
    void process (juce::AudioBuffer<float>& response, int start) noexcept;

private:
    static constexpr size_t numLines = 16;
    using Block = std::array<float, blockSize>;

    static int getBankIndex (size_t band, size_t line) noexcept { return static_cast<int> (band * numLines + line); }

    void readLines (size_t band) noexcept;
    void mixLines() noexcept;
    void feedLines (size_t band, Block input) noexcept;

    BandSplitter splitter;
    DelayLineBank delayLines;
    std::array<std::array<float, numLines>, numOctaveBands> gains {};
    std::array<Block, numLines> lineBlocks {}; ///< What the lines of one band deliver, and then what they are fed.
};
