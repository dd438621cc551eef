#include "AudioLoad.h"
#include "Benchmark.h"
#include "Measuring.h"

#include "support/EditorRig.h"
#include "support/Snapshots.h"
#include "support/Waiting.h"

namespace
{
using juce::String;

/** The share of a core that the process takes while only the message loop has work to do. */
double measureIdlePercent()
{
    // The framework's timed loop wakes every millisecond, which would cost more than what is being measured.
    const auto idle = []
    {
        for (int turn = 0; turn < 100; ++turn)
        {
            juce::Thread::sleep (10);
            test::deliverMessages();
        }
    };

    std::vector<double> shares;

    for (int round = 0; round < 5; ++round)
    {
        const auto cost = bench::measure (idle);
        shares.push_back (100.0 * cost.cpuSeconds / cost.wallSeconds);
    }

    return std::ranges::min (shares); // whatever else the machine is doing can only add to it
}

double measureMilliseconds (const std::function<void()>& work)
{
    return 1000.0 * bench::measure (work).cpuSeconds;
}

void run()
{
    test::EditorRig rig;
    rig.closeEditor();
    juce::ImageCache::releaseUnusedImages(); // so that the opening below decodes its pictures

    const auto file =
        test::writeAudio (bench::scratchFile ("editor.wav").getFullPathName(), bench::makeResponse (5), rig.sampleRate);
    rig.processor.setIRFile (0, file.getFullPathName());
    rig.settle();

    const auto closedPercent = measureIdlePercent();
    const auto draw = [&rig] { test::snapshot (rig.editor()); };

    const auto buildMs = measureMilliseconds ([&rig] { rig.openEditor(); });
    const auto firstDrawMs = measureMilliseconds (draw);

    bench::printTable ({ { "With a response of 5 s", "CPU ms" },
                         { "building the window", String (buildMs, 1) },
                         { "drawing it for the first time", String (firstDrawMs, 1) },
                         { "drawing all of it again", String (measureMilliseconds (draw), 1) } });

    bench::printCheck ("Opening the editor", buildMs + firstDrawMs, 300.0, "ms");
    bench::printCheck ("An idle editor", std::max (0.0, measureIdlePercent() - closedPercent), 2.0, "% of a core");
}

const bench::Section section ("editor", "The editor", run);
} // namespace
