#include "Benchmark.h"
#include "Measuring.h"
#include "Yardsticks.h"

#include "core/LinearSmoother.h"
#include "engine/ConvolverEngine.h"
#include "engine/kernels/Kernels.h"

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
    const auto kernelName = juce::String (vortan::kernels::getFastestSet().name);
    auto worstOverLimit = 0.0, worstOverJuce = 0.0;

    std::vector<juce::StringArray> rows { { kernelName + " kernels", "CPU % of a core", "", "", "ours over", "", "",
                                            "us per block: median / 99.9 %", "", "" },
                                          { "response, block", "ours", "zita", "JUCE", "zita", "limit", "JUCE", "ours",
                                            "zita", "JUCE" } };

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
    constexpr int seconds = 10;
    constexpr double limitMs = 1000.0 * seconds / 100, limitMegabytes = 40.0;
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

    for (const auto& [name, irRate, shaping] : cases)
    {
        ConvolverEngine engine;
        engine.setIRParameters (shaping);

        Cost cost;
        const auto load = [&engine, &ir, rate = irRate] {
            engine.loadImpulseResponse (ir, { rate, sampleRate, 256, 0.0 });
        };
        const auto memory = measureMemory ([&] { cost = measure (load); });

        printCheck (name + ", CPU time", 1000.0 * cost.cpuSeconds, limitMs, "ms");
        printCheck (name + ", memory held", memory.heldMegabytes, limitMegabytes, "MB");
        printCheck (name + ", memory at the peak", memory.peakMegabytes, limitMegabytes, "MB");
    }
}

const Section convolution ("convolution", "Stereo convolution at 48 kHz", reportConvolution);
const Section preparation ("preparation", "Preparing a stereo response of 10 s", reportPreparation);
} // namespace
