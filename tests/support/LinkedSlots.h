#pragma once

#include "support/Signals.h"

#include <array>

namespace test
{
/** What a test of two slots that share their work needs: a second of noise for each, which goes through them in place,
    the same again for two that share nothing, and an LFO's sine beside one of half its depth, which moves them alike
    at times and apart at others.
*/
struct LinkedSlots
{
    LinkedSlots (double sampleRate, int firstSeed, double lfoHertz, float lfoDepth)
        : length ((int) sampleRate),
          inputs { noise (2, length, firstSeed, 0.3f), noise (2, length, firstSeed + 1, 0.3f) },
          expected (inputs),
          lfos (sine (1, length, lfoHertz, sampleRate, lfoDepth)),
          otherLfos (sine (1, length, lfoHertz, sampleRate, lfoDepth / 2)),
          lfo (channelOf (lfos, 0)),
          otherLfo (channelOf (otherLfos, 0))
    {}

    /** Its signals point into it. */
    LinkedSlots (const LinkedSlots&) = delete;
    LinkedSlots& operator= (const LinkedSlots&) = delete;

    /** Blocks of several lengths, and now and then one longer than what the slots share holds. */
    int getBlockLength (int block, int start) const noexcept
    {
        return std::min (block % 9 == 4 ? 1500 : 64 + 61 * (block % 5), length - start);
    }

    const int length;
    std::array<Audio, 2> inputs; ///< Through the slots that share.
    std::array<Audio, 2> expected;
    const Audio lfos, otherLfos;
    const std::span<const float> lfo, otherLfo;
};
} // namespace test
