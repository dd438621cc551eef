#include "AudioLoad.h"

#include "Measuring.h"
#include "support/Signals.h"

#include <ctime>

namespace bench
{
namespace
{
constexpr int turnLength = 1 << 19; ///< Eleven seconds.

double getThreadMicroseconds()
{
    timespec time {};
    clock_gettime (CLOCK_THREAD_CPUTIME_ID, &time);
    return (double) time.tv_sec * 1.0e6 + (double) time.tv_nsec / 1.0e3;
}

void playTurn (const BlockProcessor& process, int blockSize, float level)
{
    constexpr int noiseLength = 1 << 14;
    static const auto noise = test::noise (2, noiseLength, 1, 0.25f);

    juce::AudioBuffer<float> block (2, blockSize);

    for (int position = 0; position < turnLength; position += blockSize)
    {
        for (const auto channel : { 0, 1 })
            juce::FloatVectorOperations::multiply (block.getWritePointer (channel),
                                                   noise.getReadPointer (channel, position % noiseLength), level,
                                                   blockSize);

        process (block);
    }
}

/** Enough blocks that the 99.9th percentile lies among a dozen or more of the slowest, not one or two. */
constexpr int minTimedBlocks = 16384;

/** How many turns are timed block by block: a third as many as are measured whole, or enough for minTimedBlocks. */
int countTimedTurns (int blockSize, int numTurns)
{
    return std::max (std::max (1, numTurns / 3), (minTimedBlocks * blockSize + turnLength - 1) / turnLength);
}

/** Reading a thread's clock costs about as much as a short block, so these turns do not count towards the load. */
void timeBlocks (const Contender& contender, int blockSize, std::vector<double>& microseconds)
{
    const auto timedProcess = [&] (juce::AudioBuffer<float>& block)
    {
        const auto start = getThreadMicroseconds();
        contender.process (block);
        microseconds.push_back (getThreadMicroseconds() - start);
    };

    playTurn (timedProcess, blockSize, contender.inputLevel);
}
} // namespace

std::vector<AudioLoad> compareLoads (const std::vector<Contender>& contenders, int blockSize, int historyLength,
                                     int numTurns)
{
    std::vector<std::vector<double>> cpuSeconds (contenders.size());
    std::vector<AudioLoad> loads;

    const auto blockSizeOf = [blockSize] (const Contender& contender)
    { return contender.blockSize > 0 ? contender.blockSize : blockSize; };

    for (const auto& contender : contenders)
        for (int fed = 0; fed == 0 || fed < historyLength; fed += turnLength)
            playTurn (contender.process, blockSizeOf (contender), 1.0f);

    for (int turn = 0; turn < numTurns; ++turn)
        for (size_t i = 0; i < contenders.size(); ++i)
            cpuSeconds[i].push_back (
                measure ([&]
                         { playTurn (contenders[i].process, blockSizeOf (contenders[i]), contenders[i].inputLevel); })
                    .cpuSeconds);

    // Taken in turns too, so that a spell of noise on the machine falls on all of them.
    std::vector<std::vector<double>> blockTimes (contenders.size());
    std::vector<int> numTimedTurns;

    for (const auto& contender : contenders)
        numTimedTurns.push_back (countTimedTurns (blockSizeOf (contender), numTurns));

    for (int turn = 0; turn < std::ranges::max (numTimedTurns); ++turn)
        for (size_t i = 0; i < contenders.size(); ++i)
            if (turn < numTimedTurns[i])
                timeBlocks (contenders[i], blockSizeOf (contenders[i]), blockTimes[i]);

    for (size_t i = 0; i < contenders.size(); ++i)
        loads.push_back ({ 100.0 * std::ranges::min (cpuSeconds[i]) * sampleRate / turnLength,
                           percentile (blockTimes[i], 0.5), percentile (blockTimes[i], 0.99),
                           percentile (blockTimes[i], 0.999) });

    return loads;
}

juce::AudioBuffer<float> makeResponse (int seconds)
{
    return test::decayingNoise (2, seconds * (int) sampleRate, 2, 0.02f);
}
} // namespace bench
