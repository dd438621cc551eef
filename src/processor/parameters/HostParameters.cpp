/*
 * Creates the plug-in's parameters, registers them with the processor and returns plain pointers
 * to them, grouped by slot, LFO and effect. addTo() drives it: a Builder adds each parameter under
 * a stem plus a suffix, and the add... helpers fill the groups. The order of these calls is the
 * order in which the processor lists the parameters, so moving a line moves a parameter.
 * Afterwards find() and prepareSmoothers() work on the flat list that addTo() collects at its end.
 */
#include "processor/parameters/HostParameters.h"

#include "engine/ConvolverEngine.h"
#include "engine/IRFilterState.h"
#include "processor/parameters/ParameterTexts.h"
#include "processor/parameters/Units.h"

namespace
{
using namespace vortan;
using juce::String;
using juce::StringArray;

// In band order. These stems name both the equaliser's parameters and the LFO destinations that
// refer to them.
const char* const eqBandNames[eq::numBands] = { "EQ HighPass", "EQ Band1", "EQ Band2", "EQ Band3", "EQ LowPass" };

/** Creates parameters whose names share a suffix, and hands each to the processor. Defaults are normalised. */
class Builder
{
public:
    // The callback is kept as a copy, and each parameter made later is given it too.
    Builder (juce::AudioProcessor& owner, VortanParameter::ValueCallback onValueChanged)
        : processor (owner), callback (std::move (onValueChanged))
    {}

    // Returns a changed copy, so the builder it is called on keeps its own suffix. addTo() relies
    // on this: its first builder still has none when it reaches the global parameters.
    Builder withSuffix (const String& newSuffix) const
    {
        auto copy = *this;
        copy.suffix = newSuffix;
        return copy;
    }

    VortanParameterFloat* number (const String& stem, float initial, ParameterDisplay display) const
    {
        return add<VortanParameterFloat> (stem, 1, initial, callback, std::move (display));
    }

    VortanParameterFloat* number (const String& stem, float initial, DisplayType type,
                                  juce::Range<float> range = {}) const
    {
        return number (stem, initial, ParameterDisplay::forType (type, range));
    }

    VortanParameterFloat* percent (const String& stem, float initial) const
    {
        return number (stem, initial, DisplayType::percent);
    }

    /** From silence to +12 dB, starting at 0 dB. */
    VortanParameterFloat* gain (const String& stem) const
    {
        // The range is in linear gain, where 4.0 is about +12 dB.
        return number (stem, 0.5f, DisplayType::gain, { 0.0f, 4.0f });
    }

    VortanParameterBool* toggle (const String& stem, bool initial) const
    {
        return add<VortanParameterBool> (stem, 1, initial, callback);
    }

    VortanParameterChoice* choice (const String& stem, float initial, StringArray names, int versionHint = 1) const
    {
        return add<VortanParameterChoice> (stem, versionHint, initial, callback, std::move (names));
    }

private:
    // The text that identifies a parameter is stem plus suffix, such as "Gain" and " 2" giving
    // "Gain 2", and must be unique within the processor. addParameter() takes ownership, so the
    // returned pointer must not be deleted and is valid only as long as the processor keeps its
    // parameters.
    template <typename Parameter, typename... Arguments>
    Parameter* add (const String& stem, int versionHint, Arguments&&... arguments) const
    {
        auto* parameter = new Parameter ({ stem + suffix, versionHint }, std::forward<Arguments> (arguments)...);
        processor.addParameter (parameter);
        return parameter;
    }

    juce::AudioProcessor& processor;
    VortanParameter::ValueCallback callback;
    String suffix;
};

/** Placeholders leave room for more choices, which would otherwise move the normalised values that hosts store. */
StringArray padded (StringArray names, int size, const String& placeholder)
{
    // A list that already has the wanted size or more comes back unchanged.
    while (names.size() < size)
        names.add (placeholder);

    return names;
}

// The order must match LfoDestination. Five bands with a frequency and a Q each, and a gain for
// the three peaks, take indices 0 to 12, so "Filter Cutoff" lands on 13 and "Output" on 17. The
// other 32 of the 50 entries are "none".
StringArray getLfoDestinations()
{
    StringArray names;

    for (size_t band = 0; band < eq::numBands; ++band)
    {
        const String name (eqBandNames[band]);
        names.addArray ({ name + " Freq", name + " Q" });

        if (eq::isPeak (band))
            names.add (name + " Gain");
    }

    names.addArray ({ "Filter Cutoff", "Filter Resonance", "Balance", "Mix", "Output" });
    return padded (names, 50, "none");
}

void addSlot (SlotParameters& slot, const Builder& add, const UserSettings& settings, const ConvolverEngine& engine)
{
    slot.preDelay = add.number ("Pre-Delay", 0.0f, displays::preDelay());
    slot.gain = add.gain ("Gain");
    slot.pitch = add.number ("Pitch", 0.5f, displays::pitch (settings));
    slot.start = add.number ("Start", 0.0f, displays::position (settings, engine));
    slot.end = add.number ("End", 1.0f, displays::position (settings, engine));
    slot.fadeIn = add.percent ("Fade In", 0.0f);
    slot.fadeInCurve = add.percent ("Fade In Curve", 0.5f);
    slot.fadeOut = add.percent ("Fade Out", 1.0f);
    slot.fadeOutCurve = add.percent ("Fade Out Curve", 0.5f);
    slot.reverse = add.toggle ("Reverse", false);
    slot.phaseInvert = add.toggle ("Phase Invert", false);
    slot.balance = add.number ("Balance", 0.5f, DisplayType::balance);
    slot.mix = add.percent ("Mix", 1.0f);
    slot.output = add.gain ("Output");
    // True means that the slot is on, in spite of the name: the loading code treats a slot as
    // bypassed when this is false.
    slot.irBypass = add.toggle ("IR Bypass", true);
}

// Parameters are added by kind, first all frequencies, then all Qs, then the gains, whereas the
// LFO destinations go band by band. The index functions put each pointer in its place in the
// array, whatever the order of adding.
void addEqualiser (SlotParameters& slot, const Builder& add)
{
    // Normalised, so the high-pass starts at the bottom of the range, 20 Hz, and the low-pass at
    // the top, 20 kHz.
    constexpr float frequencies[eq::numBands] = { 0.0f, 0.3f, 0.5f, 0.7f, 1.0f };
    // The range below is skewed by a square: 0.248226 squared is about 0.0616, and 0.1 + 0.0616 *
    // 9.9 gives 0.71.
    constexpr float flatQ = 0.248226f; // 0.71

    for (size_t band = 0; band < eq::numBands; ++band)
        slot.eq[eq::frequencyIndex (band)] = add.number (eqBandNames[band] + String (" Freq"), frequencies[band],
                                                         DisplayType::skewedFrequency, { 20.0f, 20000.0f });

    for (size_t band = 0; band < eq::numBands; ++band)
        slot.eq[eq::qIndex (band)] =
            add.number (eqBandNames[band] + String (" Q"), flatQ, DisplayType::squareSkewed, { 0.1f, 10.0f });

    // Only the bands between the two pass filters have a gain. The default of 0.5 is the middle of
    // a symmetric range, which is 0.
    for (size_t band = eq::highPass + 1; band < eq::lowPass; ++band)
        slot.eq[eq::gainIndex (band)] =
            add.number (eqBandNames[band] + String (" Gain"), 0.5f, DisplayType::signedLinear, { -24.0f, 24.0f });

    slot.eqEnable = add.toggle ("EQ Enable", true);
}

LfoParameters addLfo (const Builder& add)
{
    // The rate's text depends on the switch, which hosts must see after it.
    const auto sync = std::make_shared<const VortanParameterBool*>();

    LfoParameters lfo;
    lfo.wave = add.choice (
        "LFO Wave", 0.0f,
        { "SINE", "TRIANGLE", "RAMP UP", "RAMP DOWN", "SQUARE", "SINE UP", "SINE DOWN", "EXP UP", "EXP DOWN", "S&H" });
    lfo.phase = add.number ("LFO Phase", 0.0f, displays::lfoPhase());
    // The lambda shares ownership of the cell, which therefore outlives this function. Until the
    // switch has been created the cell holds null, and the rate counts as not synchronised.
    lfo.rate = add.number ("LFO Rate", 0.5f, displays::lfoRate ([sync] { return *sync != nullptr && (*sync)->get(); }));
    *sync = lfo.sync = add.toggle ("LFO Sync", false);
    lfo.destination = add.choice ("LFO Destination", 0.0f, getLfoDestinations());
    lfo.amount = add.percent ("LFO Amount", 0.0f);
    lfo.enable = add.toggle ("LFO Enable", false);
    return lfo;
}

// Kept apart from addSlot() because these parameters come after the LFOs and carry another suffix,
// " IR1" instead of " 1".
void addFilter (SlotParameters& slot, const Builder& add)
{
    slot.filterEnable = add.toggle ("Filter Enable", false);
    // Names and their number come from the engine's own table, so the choice follows it when a
    // type is added.
    slot.filterType = add.choice ("Filter Type", 0.0f,
                                  StringArray (IRFilterState::typeNames.data(), (int) IRFilterState::typeNames.size()));
    // A normalised 1 selects the last entry, "Post IR". The entries are in FilterMode's order.
    slot.filterMode = add.choice ("Filter Mode", 1.0f, { "Pre IR", "IR", "Post IR" });
    slot.filterCutoff = add.number ("Filter Cutoff", 1.0f, DisplayType::logFrequency,
                                    { units::lowestCutoffHz, units::highestCutoffHz });
    slot.filterResonance = add.percent ("Filter Resonance", 0.07f);
}

// Initialisers in braces run from left to right, so the fields' order here is also the order in
// which the parameters are added.
ModulationEffectParameters addModulationEffect (const Builder& add, const String& effect)
{
    return { .rate = add.number (effect + " Rate", 0.5f, DisplayType::logFrequency, { 0.01f, 20.0f }),
             .depth = add.percent (effect + " Depth", 1.0f),
             .feedback = add.percent (effect + " Feedback", 0.5f),
             .mix = add.percent (effect + " Mix", 0.5f),
             .enable = add.toggle (effect + " Enable", false) };
}

CompressorParameters addCompressor (const Builder& add)
{
    // Made first because its range is needed to turn the default ratio of 2 into a normalised
    // value. The other defaults here are normalised already.
    const auto ratio = displays::compressorRatio();

    return { .threshold = add.number ("Compressor Threshold", 0.1f, displays::compressorThreshold()),
             .ratio = add.number ("Compressor Ratio", ratio.range.convertTo0to1 (2.0f), ratio),
             .attack = add.number ("Compressor Attack", 0.0f, displays::compressorAttack()),
             .release = add.number ("Compressor Release", 0.5f, displays::compressorRelease()),
             .enable = add.toggle ("Compressor Enable", false) };
}

WaveshaperParameters addWaveshaper (const Builder& add)
{
    return { .shape = add.percent ("Waveshaper Shape", 0.0f),
             .ceiling = add.percent ("Waveshaper Ceiling", 1.0f),
             .mix = add.percent ("Waveshaper Mix", 0.5f),
             .enable = add.toggle ("Waveshaper Enable", false) };
}

void addGlobals (HostParameters& parameters, const Builder& add)
{
    const StringArray modes { "SINGLE", "SERIAL", "PARALLEL", "PARALLEL MIX", "TRUE STEREO", "MID/SIDE" };
    const StringArray snapshots { "1", "2", "3", "4", "5", "6", "7", "8", "9", "10" };

    parameters.chorus = addModulationEffect (add, "Chorus");
    parameters.phaser = addModulationEffect (add, "Phaser");
    parameters.compressor = addCompressor (add);
    // The names follow ConvolutionMode, and four "-" entries fill the list up to ten.
    parameters.convolutionMode = add.choice ("Convolution Mode", 0.0f, padded (modes, 10, "-"));
    parameters.waveshaper = addWaveshaper (add);
    parameters.irLink = add.toggle ("IR Link", false);
    parameters.wet = add.gain ("Wet");
    parameters.dry = add.gain ("Dry");
    parameters.bypass = add.toggle ("Bypass", true);
    // The version hint of 2 differs from the 1 used elsewhere. JUCE sorts Audio Unit parameters by
    // hint first, so this one stays behind the others there.
    parameters.snapshot = add.choice (HostParameters::snapshotName, 0.0f, snapshots, 2);
}
} // namespace

HostParameters HostParameters::addTo (juce::AudioProcessor& processor,
                                      const VortanParameter::ValueCallback& onValueChanged,
                                      const UserSettings& settings,
                                      const std::array<ConvolverEngine, numSlots>& engines)
{
    const char* const lfoTags[numLfos] = { " IR1-A", " IR2-A", " IR1-B", " IR2-B" };
    const Builder add (processor, onValueChanged);
    // The braces set the pointers to null until the helpers below fill them in.
    HostParameters parameters {};

    for (int slot = 0; slot < numSlots; ++slot)
    {
        const auto addToSlot = add.withSuffix (" " + String (slot + 1));
        addSlot (parameters.slots[slot], addToSlot, settings, engines[slot]);
        addEqualiser (parameters.slots[slot], addToSlot);
    }

    for (int lfo = 0; lfo < numLfos; ++lfo)
        parameters.lfos[lfo] = addLfo (add.withSuffix (lfoTags[lfo]));

    for (int slot = 0; slot < numSlots; ++slot)
        addFilter (parameters.slots[slot], add.withSuffix (" IR" + String (slot + 1)));

    addGlobals (parameters, add);

    // The cast is unchecked, so the processor must hold nothing but VortanParameters at this
    // point. The list keeps the processor's order, which makes a position in it the parameter's
    // index.
    for (auto* parameter : processor.getParameters())
        parameters.all.push_back (static_cast<VortanParameter*> (parameter));

    return parameters;
}

// Takes the full name with its suffix, such as "Mix 1", and gives null when no parameter has it.
VortanParameter* HostParameters::find (const String& name) const
{
    const auto found = std::ranges::find (all, name, &VortanParameter::name);
    return found != all.end() ? *found : nullptr;
}

// Choices match neither cast and are passed over. The method is const because it changes the
// parameters pointed to, not the pointers.
void HostParameters::prepareSmoothers (double sampleRate) const noexcept
{
    for (auto* parameter : all)
    {
        if (auto* number = dynamic_cast<VortanParameterFloat*> (parameter))
            number->prepareSmoothers (sampleRate);
        else if (auto* toggle = dynamic_cast<VortanParameterBool*> (parameter))
            toggle->prepareSmoother (sampleRate);
    }
}
