#include "Benchmark.h"
#include "Measuring.h"
#include "Yardsticks.h"

#include "core/SafeWrite.h"
#include "processor/Vyrmoth2AudioProcessor.h"
#include "support/Signals.h"
#include "support/Waiting.h"

#include <iostream>

namespace
{
using namespace bench;

constexpr int blockSize = 256;
constexpr int responseSeconds = 3;

/** Sets a parameter as a host would, by its normalised value. */
void set (juce::AudioProcessorParameter* parameter, float normalised)
{
    parameter->setValue (normalised);
}

template <typename Choice>
void choose (vortan::VortanParameterChoice* parameter, Choice choice)
{
    set (parameter, parameter->convertTo0to1 ((float) choice));
}

void keepDefaults (const HostParameters&) {}

/** Both slots with every band and a four-pole filter, all four LFOs on what is dearest to move, and every effect. */
void switchEverythingOn (const HostParameters& parameters)
{
    choose (parameters.convolutionMode, ConvolutionMode::trueStereo);

    for (const auto& slot : parameters.slots)
    {
        for (auto* value : slot.eq)
            set (value, 0.6f);

        set (slot.preDelay, 0.1f);
        set (slot.filterEnable, 1.0f);
        set (slot.filterCutoff, 0.7f);
        choose (slot.filterType, 1);
        choose (slot.filterMode, FilterMode::postIR);
    }

    for (int index = 0; const auto& lfo : parameters.lfos)
    {
        set (lfo.enable, 1.0f);
        set (lfo.amount, 0.2f);
        choose (lfo.destination,
                index++ < numSlots ? (int) eq::frequencyIndex (2) : (int) LfoDestination::filterCutoff);
    }

    for (auto* enable : { parameters.compressor.enable, parameters.chorus.enable, parameters.phaser.enable,
                          parameters.waveshaper.enable })
        set (enable, 1.0f);

    set (parameters.compressor.threshold, 0.4f);
    set (parameters.compressor.ratio, 0.5f);
}

/** An instance as a host leaves it after loading a project: both slots hold the response, and it is prepared. */
std::shared_ptr<Vyrmoth2AudioProcessor> makeLoadedPlugIn (const juce::File& response,
                                                          void (*configure) (const HostParameters&))
{
    auto plugIn = std::make_shared<Vyrmoth2AudioProcessor>();
    configure (plugIn->parameters);

    for (int slot = 0; slot < numSlots; ++slot)
        plugIn->setIRFile (slot, response.getFullPathName());

    plugIn->prepareToPlay (sampleRate, blockSize);

    if (! std::ranges::all_of (plugIn->engines, &vortan::ConvolverEngine::isLoaded))
        throw std::runtime_error ("the plug-in has not loaded its response");

    return plugIn;
}

BlockProcessor makePlugIn (const juce::File& response, void (*configure) (const HostParameters&))
{
    return [plugIn = makeLoadedPlugIn (response, configure), midi = juce::MidiBuffer()] (
               juce::AudioBuffer<float>& block) mutable { plugIn->processBlock (block, midi); };
}

juce::File writeResponse (int seconds)
{
    const auto file = scratchFile ("Hall " + juce::String (seconds) + " s.wav");
    juce::WavAudioFormat format;

    if (const auto written = safewrite::audio (file, makeResponse (seconds), sampleRate, format, 32); written.failed())
        throw std::runtime_error (written.getErrorMessage().toStdString());

    return file;
}

void reportPlugIn()
{
    const auto ir = makeResponse (responseSeconds);
    const auto file = writeResponse (responseSeconds);

    enum Row : size_t
    {
        zita,
        defaults,
        defaultsSilent,
        everything,
        everythingSilent
    };

    // zita-convolver with each largest partition first, of which the cheapest counts.
    std::vector<Contender> contenders;
    std::vector<int> partitions;

    for (const auto partition : zitaPartitions)
    {
        if (partition >= blockSize)
        {
            contenders.push_back ({ makeZitaConvolver (ir, blockSize, partition) });
            partitions.push_back (partition);
        }
    }

    using Configure = void (*) (const HostParameters&);
    const std::pair<Configure, float> plugIns[] {
        { keepDefaults, 1.0f }, { keepDefaults, 0.0f }, { switchEverythingOn, 1.0f }, { switchEverythingOn, 0.0f }
    };

    for (const auto& [configure, level] : plugIns)
        contenders.push_back ({ makePlugIn (file, configure), level });

    const auto allLoads = compareLoads (contenders, blockSize);
    const auto zitaLoads = std::span (allLoads).first (partitions.size());
    const auto cheapest =
        (size_t) (std::ranges::min_element (zitaLoads, {}, &AudioLoad::percentOfCore) - zitaLoads.begin());

    std::vector loads { zitaLoads[cheapest] };
    loads.insert (loads.end(), allLoads.begin() + (std::ptrdiff_t) partitions.size(), allLoads.end());

    const juce::StringArray names { "zita's bare convolution, partitions to " + juce::String (partitions[cheapest]),
                                    "default settings", "  silence after sound", "everything on",
                                    "  silence after sound" };

    const auto ratio = [&] (size_t row, size_t base) { return loads[row].percentOfCore / loads[base].percentOfCore; };
    std::vector<juce::StringArray> rows { { "", "CPU %", "over zita", "median us", "99.9 % us" } };

    for (size_t row = 0; row < loads.size(); ++row)
        rows.push_back ({ names[(int) row], juce::String (loads[row].percentOfCore, 3),
                          juce::String (ratio (row, zita), 2), juce::String (loads[row].medianMicroseconds, 1),
                          juce::String (loads[row].slowMicroseconds, 1) });

    // Equal work differs this much from run to run. Denormal numbers would multiply the cost.
    constexpr auto equalWithinNoise = 1.15;

    printTable (rows);
    printCheck ("default settings over zita", ratio (defaults, zita), 2.5);
    printCheck ("everything on over zita", ratio (everything, zita), 2.0);
    printCheck ("silence over sound", std::max (ratio (defaultsSilent, defaults), ratio (everythingSilent, everything)),
                equalWithinNoise);
}

/** The resident memory that an instance adds while it lives, with a response of this length in both slots. */
double getInstanceMegabytes (const juce::File& response)
{
    const auto before = getResidentMegabytes();
    const auto plugIn = makeLoadedPlugIn (response, keepDefaults);
    return getResidentMegabytes() - before;
}

void reportMemory()
{
    constexpr int numCycles = 100, shortSeconds = 3, longSeconds = 10;
    const auto shortResponse = writeResponse (shortSeconds), longResponse = writeResponse (longSeconds);

    // What an instance plays before it closes: a second of noise, in blocks.
    const auto playAndClose = [&]
    {
        auto process = makePlugIn (shortResponse, switchEverythingOn);
        auto audio = test::noise (2, (int) sampleRate, 1, 0.25f);

        for (int position = 0; position + blockSize <= audio.getNumSamples(); position += blockSize)
        {
            juce::AudioBuffer<float> block (audio.getArrayOfWritePointers(), 2, position, blockSize);
            process (block);
        }

        process = {};
        test::deliverMessages(); // What the instance posted, as the host's message loop would take it.
    };

    // The first instance also makes what lives as long as the process: JUCE's singletons, caches and fonts.
    const auto beforeFirst = getResidentMegabytes();
    playAndClose();
    const auto afterFirst = getResidentMegabytes();

    for (int cycle = 0; cycle < numCycles; ++cycle)
        playAndClose();

    const auto growth = getResidentMegabytes() - afterFirst;
    const auto shortMegabytes = getInstanceMegabytes (shortResponse);
    const auto longMegabytes = getInstanceMegabytes (longResponse);

    // Both slots hold the stereo response.
    const auto samplesAdded = (double) (longSeconds - shortSeconds) * sampleRate * 2 * numSlots;
    const auto bytesPerSample = (longMegabytes - shortMegabytes) * 1.0e6 / samplesAdded;

    printTable ({ { "", "MB" },
                  { "resident before the first instance", juce::String (beforeFirst, 1) },
                  { "after it closed", juce::String (afterFirst, 1) },
                  { "growth over " + juce::String (numCycles) + " more", juce::String (growth, 2) },
                  { "an open instance, 3 s responses", juce::String (shortMegabytes, 1) },
                  { "an open instance, 10 s responses", juce::String (longMegabytes, 1) } });

    std::cout << "Bytes held per sample of response, in each channel of each slot: " << juce::String (bytesPerSample, 1)
              << "\n\n";

    // Freed blocks wait in glibc's caches for threads to come, so the figure creeps for a while. Without those caches
    // (GLIBC_TUNABLES=glibc.malloc.tcache_count=0 MALLOC_ARENA_MAX=1) the heap in use stayed the same to the byte from
    // the 100th instance to the 900th.
    printCheck ("growth over " + juce::String (numCycles) + " instances", growth, 1.0, "MB");
}

const Section plugIn ("plug-in", "The whole plug-in, with a response of 3 s and blocks of 256", reportPlugIn);
const Section memory ("memory", "Memory: instances that open and close, and what a response holds", reportMemory);
} // namespace
