#include "Benchmark.h"
#include "Yardsticks.h"

#include "core/SafeWrite.h"
#include "processor/Vyrmoth2AudioProcessor.h"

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

BlockProcessor makePlugIn (const juce::File& response, void (*configure) (const HostParameters&))
{
    auto plugIn = std::make_shared<Vyrmoth2AudioProcessor>();
    configure (plugIn->parameters);

    for (int slot = 0; slot < numSlots; ++slot)
        plugIn->setIRFile (slot, response.getFullPathName());

    plugIn->prepareToPlay (sampleRate, blockSize);

    if (! std::ranges::all_of (plugIn->engines, &vortan::ConvolverEngine::isLoaded))
        throw std::runtime_error ("the plug-in has not loaded its response");

    return [plugIn, midi = juce::MidiBuffer()] (juce::AudioBuffer<float>& block) mutable
    { plugIn->processBlock (block, midi); };
}

void reportPlugIn()
{
    const auto ir = makeResponse (responseSeconds);
    const auto file = scratchFile ("Hall.wav");
    juce::WavAudioFormat format;

    if (const auto written = safewrite::audio (file, ir, sampleRate, format, 32); written.failed())
        throw std::runtime_error (written.getErrorMessage().toStdString());

    enum Row : size_t
    {
        zita,
        defaults,
        defaultsSilent,
        everything,
        everythingSilent
    };
    const juce::StringArray names { "zita's bare convolution", "default settings", "  silence after sound",
                                    "everything on", "  silence after sound" };

    const auto loads = compareLoads ({ { makeZitaConvolver (ir, blockSize) },
                                       { makePlugIn (file, keepDefaults) },
                                       { makePlugIn (file, keepDefaults), 0.0f },
                                       { makePlugIn (file, switchEverythingOn) },
                                       { makePlugIn (file, switchEverythingOn), 0.0f } },
                                     blockSize);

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
    printCheck ("silence over sound", std::max (ratio (defaultsSilent, defaults), ratio (everythingSilent, everything)),
                equalWithinNoise);
}

const Section plugIn ("plug-in", "The whole plug-in, with a response of 3 s and blocks of 256", reportPlugIn);
} // namespace
