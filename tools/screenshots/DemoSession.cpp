#include "DemoSession.h"

namespace
{
struct DemoPreset
{
    const char *bank, *name, *category, *tags;
    int rating;
    double seconds;
};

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
    { "LFO Wave IR2-A", "Triangle" },
    { "LFO Wave IR1-B", "Saw Down" },
    { "LFO Wave IR2-B", "Square" },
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

juce::File getPresetFile (const DemoPreset& preset)
{
    return GlobalSettings()
        .getSamplesFolder()
        .getChildFile (preset.bank)
        .getChildFile (preset.name + juce::String (".vzp"));
}

void writePreset (test::Rig& rig, const DemoPreset& preset)
{
    auto& processor = rig.processor;
    const auto file = getPresetFile (preset);
    const auto response = test::decayingNoise (2, (int) (preset.seconds * rig.sampleRate), preset.rating, 0.95f);
    const auto sample = file.getSiblingFile ("Samples/" + file.getFileNameWithoutExtension() + ".wav");

    processor.setIRFile (0, test::writeAudio (sample.getFullPathName(), response, rig.sampleRate).getFullPathName());
    processor.presetCategory.store (preset.category);
    processor.presetTags.store (preset.tags);
    processor.presetRating.store (juce::String (preset.rating));
    processor.presetAuthor.store (product::maker);
    processor.createStateXml().writeTo (file);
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
    rig.processor.presetCategory.store ({});
    rig.settle();
}
