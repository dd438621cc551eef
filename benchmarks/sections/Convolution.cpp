/*
 * Reports how the engine compares with two other convolvers, what idle instances cost, and how
 * much time and memory it takes to load a response. The first two reports wrap engines as
 * Contenders and leave the timing to compareLoads, whose results come back in the order of the
 * contenders; the code relies on that order to tell them apart. The third times
 * loadImpulseResponse directly. All of them print a table and then hold the worst figures against
 * fixed limits, which decide the program's exit code.
 */
#include "Benchmark.h"
#include "Measuring.h"
#include "Yardsticks.h"

#include "core/LinearSmoother.h"
#include "engine/ConvolverEngine.h"
#include "engine/kernels/Kernels.h"

#include <iostream>

namespace
{
using namespace bench;
using vortan::ConvolverEngine;

constexpr int zitaPartitions[] { 1024, 2048, 4096, 8192 };

/** zita-convolver takes no shorter blocks without latency. It is given these instead, which is cheaper. */
constexpr int zitaSmallestBlock = 64;

// Turns a failed load into an exception, so that an engine without a response is not measured as a
// very cheap one.
std::shared_ptr<ConvolverEngine> loadEngine (const juce::AudioBuffer<float>& ir, int blockSize)
{
    auto engine = std::make_shared<ConvolverEngine>();

    if (! engine->loadImpulseResponse (ir, { sampleRate, sampleRate, blockSize }))
        throw std::runtime_error ("the engine has not loaded its response");

    return engine;
}

BlockProcessor makeEngine (const juce::AudioBuffer<float>& ir, int blockSize)
{
    // The smoother is part of the closure, so its state carries over from block to block; that is
    // why the lambda is mutable.
    return
        [engine = loadEngine (ir, blockSize), blend = LinearSmoother (1.0f)] (juce::AudioBuffer<float>& block) mutable
    { engine->process (block, block.getNumSamples(), blend); };
}

/** Several engines, as in a session of many instances, each fed the same block. */
BlockProcessor makeEngines (const juce::AudioBuffer<float>& ir, int blockSize, int count)
{
    // These are loaded separately, so that the instances have their own state, as they would in a
    // session.
    std::vector<std::shared_ptr<ConvolverEngine>> engines;

    for (int i = 0; i < count; ++i)
        engines.push_back (loadEngine (ir, blockSize));

    return [engines, blend = LinearSmoother (1.0f),
            scratch = juce::AudioBuffer<float> (2, blockSize)] (juce::AudioBuffer<float>& block) mutable
    {
        for (auto& engine : engines)
        {
            // The engine works in place, so without a fresh copy the second engine would convolve
            // the output of the first. The scratch buffer has the size of a block already, and is
            // not allocated again here.
            scratch.makeCopyOf (block, true);
            engine->process (scratch, block.getNumSamples(), blend);
        }

        // The outputs are not mixed: the block receives that of the last engine, which leaves the
        // cost of a mixer out of the figures. There must be at least one engine, or this would
        // copy the empty scratch buffer.
        block.makeCopyOf (scratch, true);
    };
}

struct Comparison
{
    AudioLoad ours, zita;
    int zitaPartition = 0; ///< The largest partition of the cheapest configuration.
    // Empty in the cases that leave JUCE out.
    std::optional<AudioLoad> juce;
};

/** Gives zita-convolver each largest partition that fits the block, and counts the cheapest. */
Comparison compareConvolvers (int seconds, int blockSize, bool withJuce)
{
    const auto ir = makeResponse (seconds);
    // The order matters below: ours first, then zita-convolver once per partition, then JUCE if it
    // takes part.
    std::vector<Contender> contenders { { makeEngine (ir, blockSize) } };
    std::vector<int> partitions;

    // A block of 32 becomes 64 for zita-convolver. Turns hold the same amount of audio either way,
    // so the share of a core remains comparable, while its microseconds are then for a block of
    // 64.
    const auto zitaBlockSize = std::max (blockSize, zitaSmallestBlock);

    for (const auto partition : zitaPartitions)
    {
        // A partition cannot be shorter than the block. At 4096, the largest block in the report,
        // 4096 and 8192 remain, so there is at least one configuration to choose the cheapest
        // from.
        if (partition >= zitaBlockSize)
        {
            contenders.push_back ({ makeZitaConvolver (ir, zitaBlockSize, partition), 1.0f, zitaBlockSize });
            partitions.push_back (partition);
        }
    }

    if (withJuce)
        contenders.push_back ({ makeJuceConvolver (ir, blockSize) });

    // Done before the timing, with the block size that the contender will be timed with.
    for (const auto& contender : contenders)
        requireResponse (contender.process, ir, contender.blockSize > 0 ? contender.blockSize : blockSize);

    constexpr int numTurns = 6; // With every case and configuration, the section takes a few minutes.
    // The whole response is passed as history: one of 30 s has 1440000 samples, which takes three
    // turns of warming up. For large blocks the number of timed turns does not follow numTurns: at
    // 4096, sixteen thousand blocks need 128 turns.
    const auto loads = compareLoads (contenders, blockSize, ir.getNumSamples(), numTurns);
    // Skips ours at the front and stops before JUCE, so that an index into this span is also an
    // index into partitions.
    const auto zitaLoads = std::span (loads).subspan (1, partitions.size());
    const auto cheapest = std::ranges::min_element (zitaLoads, {}, &AudioLoad::percentOfCore) - zitaLoads.begin();

    return { loads.front(), zitaLoads[(size_t) cheapest], partitions[(size_t) cheapest],
             withJuce ? std::optional (loads.back()) : std::nullopt };
}

juce::String formatTimes (const AudioLoad& load)
{
    return juce::String (load.medianMicroseconds, 1) + " / " + juce::String (load.p99Microseconds, 1) + " / "
           + juce::String (load.slowMicroseconds, 1);
}

void reportConvolution()
{
    constexpr int blockSizes[] { 32, 64, 256, 1024, 4096 };
    constexpr int responseSeconds[] { 1, 3, 10, 30 };
    constexpr auto largestEvenBlock = 1024; ///< Up to here, our blocks should be no slower than zita's.

    // These only grow from 0 as the cases go by, so the checks at the end judge the worst case and
    // not the average.
    auto worstOverHalf = 0.0, worstOverZita = 0.0, worstOverJuce = 0.0, worstBlockOverZita = 0.0;

    std::cout << "Kernels: " << vortan::kernels::getFastestSet().name << "\n"
              << "%: CPU time of all threads over real time, in each one's best turn. zita counts with the largest "
                 "partition of its cheapest configuration.\n"
              << "us: the audio thread's CPU time for a block, median / 99th / 99.9th percentile.\n\n";

    std::vector<juce::StringArray> rows { { "response, block", "ours %", "zita %", "zita's partition", "over zita",
                                            "JUCE %", "over JUCE", "ours us", "zita us" } };

    for (const auto seconds : responseSeconds)
    {
        for (const auto blockSize : blockSizes)
        {
            // Six of the twenty cases: 3 s and 10 s, with blocks of 64, 256 and 1024.
            const auto withJuce = (seconds == 3 || seconds == 10) && blockSize >= 64 && blockSize <= 1024;
            const auto result = compareConvolvers (seconds, blockSize, withJuce);
            const auto overZita = result.ours.percentOfCore / result.zita.percentOfCore;
            // The reference holds until the next row is added, which may move the others, so the
            // row is completed within this pass.
            auto& row = rows.emplace_back (juce::String (seconds) + " s, " + juce::String (blockSize));

            row.add (juce::String (result.ours.percentOfCore, 3));
            row.add (juce::String (result.zita.percentOfCore, 3));
            row.add (juce::String (result.zitaPartition));
            row.add (juce::String (overZita, 2));

            if (result.juce)
            {
                const auto overJuce = result.ours.percentOfCore / result.juce->percentOfCore;
                row.add (juce::String (result.juce->percentOfCore, 3));
                row.add (juce::String (overJuce, 2));
                worstOverJuce = std::max (worstOverJuce, overJuce);
            }
            else
            {
                // Fills both JUCE columns, so that the times after them stay under their headings.
                row.add ("-");
                row.add ("-");
            }

            row.add (formatTimes (result.ours));
            row.add (formatTimes (result.zita));

            worstOverZita = std::max (worstOverZita, overZita);

            // Blocks of 4096 still count towards the overall ratio above, but not towards the two
            // stricter figures.
            if (blockSize <= largestEvenBlock)
            {
                worstBlockOverZita =
                    std::max ({ worstBlockOverZita, result.ours.p99Microseconds / result.zita.p99Microseconds,
                                result.ours.slowMicroseconds / result.zita.slowMicroseconds });

                // Dividing by the target makes 1 the limit: a ratio of 0.4 gives 0.8 and passes,
                // one of 0.6 gives 1.2 and is missed.
                if (seconds >= 3)
                    worstOverHalf = std::max (worstOverHalf, overZita / 0.5);
            }
        }
    }

    printTable (rows);
    printCheck ("worst ratio to zita, blocks up to 1024 and responses of 3 s or more, as a share of 0.5", worstOverHalf,
                1.0);
    printCheck ("worst ratio to zita", worstOverZita, 1.0);
    printCheck ("worst ratio to zita of a block's 99th or 99.9th percentile, blocks up to 1024", worstBlockOverZita,
                1.0);
    printCheck ("worst ratio to JUCE", worstOverJuce, 1.0);
}

/** Instances that have heard nothing for longer than their response, beside the same instances playing. */
void reportIdleInstances()
{
    constexpr int numInstances = 16, seconds = 3, blockSize = 256;
    const auto ir = makeResponse (seconds);

    // Both contenders are warmed up at full level, and the second then gets noise scaled to zero.
    // Its first turn still carries the tail of the response, 3 s out of 11, but the later ones are
    // silent throughout, and the best turn is what counts for the share of a core. The block times
    // are taken after all of these turns, when the tail has long gone.
    const auto loads = compareLoads (
        { { makeEngines (ir, blockSize, numInstances) }, { makeEngines (ir, blockSize, numInstances), 0.0f } },
        blockSize, ir.getNumSamples());

    printTable ({ { "16 engines, 3 s, blocks of 256", "CPU %", "median us", "99.9 % us" },
                  { "playing", juce::String (loads[0].percentOfCore, 3), juce::String (loads[0].medianMicroseconds, 1),
                    juce::String (loads[0].slowMicroseconds, 1) },
                  { "silent", juce::String (loads[1].percentOfCore, 3), juce::String (loads[1].medianMicroseconds, 1),
                    juce::String (loads[1].slowMicroseconds, 1) } });

    // Silence may cost a twentieth of playing at most.
    printCheck ("silent over playing", loads[1].percentOfCore / loads[0].percentOfCore, 0.05);
}

void reportPreparation()
{
    constexpr int seconds = 10, timesRealTime = 100;
    // An odd number, so the median is a measured value: percentile picks index 4 of the nine.
    constexpr size_t numLoads = 9;
    const auto ir = makeResponse (seconds);

    const vortan::ShapingParameters everything { .gain = 0.5f,
                                                 .pitch = 0.51f,
                                                 .fadeIn = 0.2f,
                                                 .fadeOut = 0.5f,
                                                 .reverse = true,
                                                 .filter = { true, 1, 5000.0f, 0.5f } };

    const std::tuple<juce::String, double, vortan::ShapingParameters> cases[] {
        { "as it is", sampleRate, {} }, { "from 44.1 kHz, with every shaping step", 44100.0, everything }
    };

    std::vector<juce::StringArray> rows { { "", "CPU ms, first load", "CPU ms, median", "MB held", "MB at the peak" } };
    auto worstMs = 0.0, worstMegabytes = 0.0;

    for (const auto& [name, irRate, shaping] : cases)
    {
        // A new engine for each case, so that the memory figures start without a response from the
        // case before.
        ConvolverEngine engine;
        // Set ahead of the loads, so that the first one already runs with them.
        engine.setIRParameters (shaping);
        std::vector<double> milliseconds;

        const ConvolverEngine::LoadSettings settings { irRate, sampleRate, 256, 0.0 };
        // Adds one entry per call. It counts CPU time of all threads, so work that the engine
        // hands to others is included.
        const auto load = [&]
        { milliseconds.push_back (1000.0 * measure ([&] { engine.loadImpulseResponse (ir, settings); }).cpuSeconds); };

        // The first load also pays the system for fresh pages.
        const auto memory = measureMemory (load);

        // measureMemory has run the first load already, so eight more follow, into the same
        // engine.
        while (milliseconds.size() < numLoads)
            load();

        const auto medianMs = percentile (milliseconds, 0.5);
        auto& row = rows.emplace_back (name);

        for (const auto figure : { milliseconds.front(), medianMs, memory.heldMegabytes, memory.peakMegabytes })
            row.add (juce::String (figure, 1));

        // The limit applies to the median; the first load is shown in the table but not checked.
        worstMs = std::max (worstMs, medianMs);
        worstMegabytes = std::max (worstMegabytes, memory.peakMegabytes);
    }

    printTable (rows);
    // A hundred times faster than real time means 1000 * 10 / 100, so 100 ms for the 10 s
    // response.
    printCheck ("median time", worstMs, 1000.0 * seconds / timesRealTime, "ms");
    printCheck ("memory", worstMegabytes, 40.0, "MB");
}

// Nothing refers to these by name: constructing them is what registers them, and within this file
// they run in the order of their definitions.
const Section convolution ("convolution", "Stereo convolution at 48 kHz", reportConvolution);
const Section idle ("idle", "Many instances, playing and silent", reportIdleInstances);
const Section preparation ("preparation", "Preparing a stereo response of 10 s", reportPreparation);
} // namespace
