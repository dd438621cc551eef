#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <functional>

namespace bench
{
constexpr double sampleRate = 48000.0;

/** Processes one stereo block in place. */
using BlockProcessor = std::function<void (juce::AudioBuffer<float>&)>;

struct Contender
{
    BlockProcessor process;
    float inputLevel = 1.0f; ///< Scales the noise that it is fed once it has been warmed up at full level.
    int blockSize = 0;       ///< Its own, where it cannot take the comparison's.
};

struct AudioLoad
{
    double percentOfCore = 0.0;      ///< The CPU time of all threads over the duration of the audio, in the best turn.
    double medianMicroseconds = 0.0; ///< The audio thread's CPU time per block.
    double p99Microseconds = 0.0;    ///< The same, at the 99th percentile.
    double slowMicroseconds = 0.0;   ///< The same, at the 99.9th percentile.
};

/** Feeds each contender noise as fast as it takes it. They take short turns, all with the same work, so that
    each has some that nothing else on the machine disturbs.

    @param historyLength  how many samples each is fed before the turns begin, at least one turn's worth; as long as
                          the longest response, so that every part of it is at work
    @param numTurns       how many turns each takes, of 11 s of audio; a third as many more are timed block by block,
                          or as many as give sixteen thousand blocks
*/
std::vector<AudioLoad> compareLoads (const std::vector<Contender>& contenders, int blockSize, int historyLength = 0,
                                     int numTurns = 12);

/** A stereo response like that of a hall. */
juce::AudioBuffer<float> makeResponse (int seconds);
} // namespace bench
