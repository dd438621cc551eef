#pragma once

#include "synthesis/room/RoomMaterials.h"

#include <juce_dsp/juce_dsp.h>

#include <span>

/** Divides a signal into the octave bands, with a second-order Butterworth section on either side of each crossover.
    Each band keeps its state from one block to the next.
*/
class BandSplitter
{
public:
    explicit BandSplitter (double sampleRate);

    /** Leaves only what lies in one band. */
    void processBand (std::span<float> samples, size_t band) noexcept;

private:
    static constexpr size_t numCrossovers = numOctaveBands - 1;

    std::array<juce::dsp::IIR::Filter<float>, numCrossovers> highPasses, lowPasses;
};
