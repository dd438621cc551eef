#pragma once

#include "core/EqValues.h"
#include "core/VortanParameterBool.h"
#include "core/VortanParameterChoice.h"
#include "core/VortanParameterFloat.h"
#include "processor/parameters/Choices.h"

struct UserSettings;

namespace vortan
{
class ConvolverEngine;
}

// The processor owns its parameters; these structs find them by role. No pointer is null, and none ever changes.

struct SlotParameters
{
    static constexpr size_t numLinked = 11;

    /** The parameters in which slot 2 follows slot 1 while "IR Link" is on. */
    std::array<vortan::VortanParameter*, numLinked> getLinked() const noexcept
    {
        return { preDelay, gain, pitch, start, end, fadeIn, fadeInCurve, fadeOut, fadeOutCurve, reverse, phaseInvert };
    }

    FilterMode getFilterMode() const noexcept { return (FilterMode) filterMode->getIndex(); }

    vortan::VortanParameterFloat *preDelay, *gain, *pitch, *start, *end;
    vortan::VortanParameterFloat *fadeIn, *fadeInCurve, *fadeOut, *fadeOutCurve;
    vortan::VortanParameterBool *reverse, *phaseInvert;
    vortan::VortanParameterFloat *balance, *mix, *output;
    vortan::VortanParameterBool* irBypass; ///< A power switch: on while the slot processes.

    std::array<vortan::VortanParameterFloat*, eq::numValues> eq;
    vortan::VortanParameterBool* eqEnable;

    vortan::VortanParameterBool* filterEnable;
    vortan::VortanParameterChoice *filterType, *filterMode;
    vortan::VortanParameterFloat *filterCutoff, *filterResonance;
};

struct LfoParameters
{
    vortan::VortanParameterChoice *wave, *destination;
    vortan::VortanParameterFloat *phase, *rate, *amount;
    vortan::VortanParameterBool *sync, *enable;
};

/** The chorus and the phaser. */
struct ModulationEffectParameters
{
    vortan::VortanParameterFloat *rate, *depth, *feedback, *mix;
    vortan::VortanParameterBool* enable;
};

struct CompressorParameters
{
    vortan::VortanParameterFloat *threshold, *ratio, *attack, *release;
    vortan::VortanParameterBool* enable;
};

struct WaveshaperParameters
{
    vortan::VortanParameterFloat *shape, *ceiling, *mix;
    vortan::VortanParameterBool* enable;
};

struct HostParameters
{
    static constexpr const char* snapshotName = "Snapshot";

    /** Adds the 121 parameters to the processor, in the order that is their host index. The texts of some follow the
        settings' units and the length of a slot's response.
    */
    static HostParameters addTo (juce::AudioProcessor&, const vortan::VortanParameter::ValueCallback& onValueChanged,
                                 const UserSettings&, const std::array<vortan::ConvolverEngine, numSlots>&);

    /** By its name, such as "Pre-Delay 1"; null when there is none. */
    vortan::VortanParameter* find (const juce::String& name) const;

    /** Times every smoother for the rate, and puts it at its parameter's value. No block may run meanwhile. */
    void prepareSmoothers (double sampleRate) const noexcept;

    ConvolutionMode getConvolutionMode() const noexcept { return (ConvolutionMode) convolutionMode->getIndex(); }

    std::array<SlotParameters, numSlots> slots;
    std::array<LfoParameters, numLfos> lfos;
    ModulationEffectParameters chorus, phaser;
    CompressorParameters compressor;
    WaveshaperParameters waveshaper;

    vortan::VortanParameterChoice *convolutionMode, *snapshot;
    vortan::VortanParameterFloat *wet, *dry;
    vortan::VortanParameterBool* irLink;
    vortan::VortanParameterBool* bypass; ///< A power switch: on while the plug-in processes.

    std::vector<vortan::VortanParameter*> all; ///< In the host's order.
};
