/*
 * Builds a small preset library on disk out of synthetic responses, then leaves the processor with
 * one of its presets loaded and a second response beside it. The parameters are set first because
 * each preset is a snapshot of the processor's whole state, so they are saved into every one.
 * Writing a preset changes the processor too, which is why the session to be shown is loaded only
 * after the last has been written.
 */
#include "DemoSession.h"

#include "browser/library/Categories.h"

namespace
{
// The name also serves as the file name of both preset and sample, so it must be unique within its
// bank.
struct DemoPreset
{
    const char *bank, *name, *category, *tags;
    int rating;
    double seconds;
};

// setUpDemoSession picks entries 1 and 2 by index, so a change of order here changes what it
// loads.
constexpr DemoPreset presets[] = {
    { "Spaces", "Cathedral Nave", "Churches", "long, stone", 5, 4.2 },
    { "Spaces", "Chapel", "Churches", "warm, choir", 4, 1.9 },
    { "Spaces", "Concert Hall", "Halls", "wide, orchestra", 5, 2.4 },
    { "Spaces", "Drum Room", "Rooms", "short, bright", 3, 0.6 },
    { "Spaces", "Recital Hall", "Halls", "wood, piano", 4, 1.6 },
    { "Spaces", "Stairwell", "Rooms", "concrete", 2, 2.1 },
    { "Spaces", "Vocal Booth", "Rooms", "dry, close", 0, 0.3 },
    { "Plates", "Steel Plate", "Plates", "dense", 4, 2.0 },
    { "Springs", "Amp Spring", "Springs", "guitar", 3, 1.4 },
};

constexpr std::pair<const char*, const char*> choices[] = {
    { "Convolution Mode", "PARALLEL" },
    { "Filter Type IR2", "HighPass 4-pole" },
    { "LFO Wave IR2-A", "TRIANGLE" },
    { "LFO Wave IR1-B", "RAMP DOWN" },
    { "LFO Wave IR2-B", "SQUARE" },
    { "LFO Destination IR1-A", "Balance" },
    { "LFO Destination IR2-A", "Filter Cutoff" },
};

constexpr std::pair<const char*, float> values[] = {
    { "Pre-Delay 1", 0.2f },          { "Fade In 1", 0.03f },         { "Fade Out 1", 0.6f },
    { "EQ Enable 1", 1.0f },          { "EQ HighPass Freq 1", 0.2f }, { "EQ Band1 Gain 1", 0.38f },
    { "EQ Band3 Gain 1", 0.66f },     { "Filter Enable IR1", 1.0f },  { "Filter Cutoff IR1", 0.8f },
    { "Filter Resonance IR1", 0.5f }, { "Filter Cutoff IR2", 0.35f }, { "LFO Enable IR1-A", 1.0f },
    { "LFO Amount IR1-A", 0.3f },     { "LFO Sync IR1-A", 1.0f },     { "Chorus Enable", 1.0f },
    { "Waveshaper Shape", 0.6f },
};

/** Decaying noise with the ragged outline that single reflections give to a recorded response. */
test::Audio makeResponse (int numSamples)
{
    constexpr int grain = 240;
    auto response = test::decayingNoise (2, numSamples, 1, 1.0f);
    // Seeding with the length gives a response the same outline on every run.
    juce::Random random (numSamples);

    // At 48 kHz, a 2 s response has 96000 samples and so 400 grains per channel, each with a gain
    // from 0.45 up to 1. Cubing favours the low end: a draw of 0.5 gives 0.45 + 0.55 * 0.125,
    // about 0.52. Samples left over after the last whole grain keep their level.
    for (int channel = 0; channel < response.getNumChannels(); ++channel)
        for (int start = 0; start + grain <= numSamples; start += grain)
            response.applyGain (channel, start, grain, 0.45f + 0.55f * std::pow (random.nextFloat(), 3.0f));

    return response;
}

juce::File getPresetFile (const DemoPreset& preset)
{
    return GlobalSettings()
        .getSamplesFolder()
        .getChildFile (preset.bank)
        .getChildFile (preset.name + juce::String (".vzp"));
}

juce::File getSampleFile (const DemoPreset& preset)
{
    // The Chapel preset is Spaces/Chapel.vzp, and its sample is Spaces/Samples/Chapel.wav.
    return getPresetFile (preset).getSiblingFile ("Samples").getChildFile (preset.name + juce::String (".wav"));
}

void writePreset (test::Rig& rig, const DemoPreset& preset)
{
    auto& processor = rig.processor;
    const auto file = getPresetFile (preset);
    const auto response = makeResponse ((int) (preset.seconds * rig.sampleRate));
    const auto sample = getSampleFile (preset);

    // The response and the details below must be in the processor before createStateXml is called,
    // as the file is made from what it holds then.
    processor.setIRFile (0, test::writeAudio (sample.getFullPathName(), response, rig.sampleRate).getFullPathName());
    processor.presetCategory.store (preset.category);
    processor.presetTags.store (preset.tags);
    processor.presetRating.store (juce::String (preset.rating));
    processor.presetAuthor.store (product::maker);

    if (! processor.createStateXml().writeTo (file))
        throw std::runtime_error ("Cannot write " + file.getFullPathName().toStdString());

    // Reading the list back first keeps what earlier presets of the bank have added. The seven
    // presets of Spaces add just three names.
    auto categories = library::readCategories (file.getParentDirectory());
    categories.addIfNotAlreadyThere (preset.category);

    if (const auto result = library::writeCategories (file.getParentDirectory(), categories); result.failed())
        throw std::runtime_error (result.getErrorMessage().toStdString());
}
} // namespace

void setUpDemoSession (test::Rig& rig)
{
    for (const auto& [name, text] : choices)
        rig.setText (name, text);

    for (const auto& [name, value] : values)
        rig.set (name, value);

    for (const auto& preset : presets)
        writePreset (rig, preset);

    const auto& current = presets[2];
    rig.processor.loadPresetFile (getPresetFile (current).getFullPathName());
    rig.processor.presetBank.store (current.bank);
    // Loading and writing presets go through this same field, so it is cleared after them, to
    // leave the browser unfiltered.
    rig.processor.presetCategory.store ({});
    // The second slot is filled after the preset has been loaded, so that loading cannot replace
    // it.
    rig.processor.setIRFile (1, getSampleFile (presets[1]).getFullPathName());
    rig.settle();
}
