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

BlockProcessor makeEngine (const juce::AudioBuffer<float>& ir, int blockSize)
{
    auto engine = std::make_shared<ConvolverEngine>();
    engine->loadImpulseResponse (ir, { sampleRate, sampleRate, blockSize });

    return [engine, blend = LinearSmoother (1.0f)] (juce::AudioBuffer<float>& block) mutable
    { engine->process (block, block.getNumSamples(), blend); };
}

std::vector<AudioLoad> compareConvolvers (int seconds, int blockSize)
{
    const auto ir = makeResponse (seconds);
    std::vector<Contender> contenders;

    for (const auto make : { makeEngine, makeZitaConvolver, makeJuceConvolver })
    {
        contenders.push_back ({ make (ir, blockSize) });
        requireResponse (contenders.back().process, ir, blockSize);
    }

    return compareLoads (contenders, blockSize);
}

void reportConvolution()
{
    const std::pair<int, double> limitsOverZita[] { { 64, 1.1 }, { 256, 0.9 }, { 1024, 1.0 } };
    auto worstOverLimit = 0.0, worstOverJuce = 0.0;

    std::cout << "Kernels: " << vortan::kernels::getFastestSet().name << "\n"
              << "%: CPU time of all threads over real time. us: median / 99.9th percentile of a block.\n\n";

    std::vector<juce::StringArray> rows { { "response, block", "ours %", "zita %", "JUCE %", "over zita", "limit",
                                            "over JUCE", "ours us", "zita us", "JUCE us" } };

    for (const auto seconds : { 3, 10 })
    {
        for (const auto& [blockSize, limit] : limitsOverZita)
        {
            const auto loads = compareConvolvers (seconds, blockSize);
            const auto overZita = loads[0].percentOfCore / loads[1].percentOfCore;
            const auto overJuce = loads[0].percentOfCore / loads[2].percentOfCore;
            auto& row = rows.emplace_back (juce::String (seconds) + " s, " + juce::String (blockSize));

            for (const auto& load : loads)
                row.add (juce::String (load.percentOfCore, 3));

            for (const auto ratio : { overZita, limit, overJuce })
                row.add (juce::String (ratio, 2));

            for (const auto& load : loads)
                row.add (juce::String (load.medianMicroseconds, 1) + " / " + juce::String (load.slowMicroseconds, 1));

            worstOverLimit = std::max (worstOverLimit, overZita / limit);
            worstOverJuce = std::max (worstOverJuce, overJuce);
        }
    }

    printTable (rows);
    printCheck ("worst ratio to zita, as a share of its limit", worstOverLimit, 1.0);
    printCheck ("worst ratio to JUCE", worstOverJuce, 1.0);
}

void reportPreparation()
{
    constexpr int seconds = 10, timesRealTime = 100;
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
        ConvolverEngine engine;
        engine.setIRParameters (shaping);
        std::vector<double> milliseconds;

        const ConvolverEngine::LoadSettings settings { irRate, sampleRate, 256, 0.0 };
        const auto load = [&]
        { milliseconds.push_back (1000.0 * measure ([&] { engine.loadImpulseResponse (ir, settings); }).cpuSeconds); };

        // The first load also pays the system for fresh pages.
        const auto memory = measureMemory (load);

        while (milliseconds.size() < numLoads)
            load();

        const auto medianMs = percentile (milliseconds, 0.5);
        auto& row = rows.emplace_back (name);

        for (const auto figure : { milliseconds.front(), medianMs, memory.heldMegabytes, memory.peakMegabytes })
            row.add (juce::String (figure, 1));

        worstMs = std::max (worstMs, medianMs);
        worstMegabytes = std::max (worstMegabytes, memory.peakMegabytes);
    }

    printTable (rows);
    printCheck ("median time", worstMs, 1000.0 * seconds / timesRealTime, "ms");
    printCheck ("memory", worstMegabytes, 40.0, "MB");
}

const Section convolution ("convolution", "Stereo convolution at 48 kHz", reportConvolution);
const Section preparation ("preparation", "Preparing a stereo response of 10 s", reportPreparation);
} // namespace
