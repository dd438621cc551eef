/*
 * Measures the CPU time and peak memory of two heavy jobs, a simulated room and a generated
 * response, each including the saving of its result. reportRoom and reportGenerator set up the
 * parameters and pass report a function that synthesises a buffer. report runs it and holds the
 * cost against a speed, in seconds of sound per CPU second, and a limit in megabytes.
 */
#include "Benchmark.h"
#include "Measuring.h"

#include "synthesis/generator/IRSynthesiser.h"
#include "synthesis/generator/ResponseFile.h"
#include "synthesis/room/RoomRendering.h"
#include "synthesis/room/RoomSimulation.h"

namespace
{
using namespace bench;

/** Measures a synthesis together with the saving of its result, which is what the user waits for. */
void report (const juce::String& name, double secondsOfSound, double leastSpeed, double limitMegabytes,
             const std::function<juce::AudioBuffer<float>()>& synthesise)
{
    GeneratedFiles files;
    const auto work = [&] { saveResponse (synthesise(), 44100.0, getDefaultResponseFile().getFullPathName(), files); };

    Cost cost;
    // The time is measured inside the memory measurement, so one run yields both figures, and cost
    // is filled in only once this returns.
    const auto memory = measureMemory ([&] { cost = measure (work); });
    const auto title = name + " (" + juce::String (juce::roundToInt (secondsOfSound)) + " s), ";

    // The length is rounded as in the title, so a reader can check the limit: 12.4 s of sound at a
    // least speed of 10 is shown as 12 s and gets 1.2 s of CPU time.
    printCheck (title + "CPU time", cost.cpuSeconds, std::round (secondsOfSound) / leastSpeed, "s");
    printCheck (title + "memory at the peak", memory.peakMegabytes, limitMegabytes, "MB");
}

void reportRoom()
{
    constexpr int concrete = 0;

    RoomParameters room { .listener = { 3.0f, 2.0f, 5.0f },
                          .source = { -4.0f, -7.0f, 1.0f },
                          .size = { 50.0f, 50.0f, 50.0f },
                          .reflectionDepth = 50,
                          .lateReflections = true,
                          .spatialMode = true };
    room.wallMaterials.fill (concrete);

    // The longest of the decay times stands for the length of the sound and so sets the time
    // limit. The title repeats the cube's size and the depth from above and has to follow them.
    report ("50 m concrete cube at depth 50", std::ranges::max (RoomSimulation (room).computeDecayTimes()), 10.0, 150.0,
            [&] { return renderRoom (room, [] { return false; }).value(); });
}

void reportGenerator()
{
    IRGeneratorSnapshot values;

    // These values go to 1.0 and the rest keep the snapshot's defaults. The time limit below is
    // based on maxTailSeconds, so it fits only while tailLength is at its maximum.
    for (const auto atMaximum : { GeneratorValue::erLength, GeneratorValue::erGap, GeneratorValue::tailLength,
                                  GeneratorValue::tailFadeIn, GeneratorValue::tailFilterType })
        values.set (atMaximum, 1.0);

    values.set (GeneratorValue::roomEq, 0.0);

    report ("longest tail, 4-pole sweep, room EQ", GeneratorSettings::maxTailSeconds, 20.0, 100.0,
            [&] { return IRSynthesiser().generateImpulseResponse (GeneratorSettings (values), {}).value(); });
}

const Section simulator ("room", "Simulating and saving the worst room", reportRoom);
const Section generator ("generator", "Generating and saving the longest response", reportGenerator);
} // namespace
