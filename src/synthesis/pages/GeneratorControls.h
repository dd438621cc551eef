#pragma once

#include "panels/filter/FilterBox.h"
#include "synthesis/generator/GeneratorParameters.h"
#include "widgets/VortanButton.h"
#include "widgets/VortanKnob.h"

/** Every section of the IR generator's page but the export column. It covers the whole page. */
class GeneratorControls final : public juce::Component
{
public:
    GeneratorControls();

    /** Shows a set of values, without calling onChange. */
    void show (const IRGeneratorSnapshot&);

    /** To be polled: it redraws the filter, and lets a control that was in the user's hand catch up. */
    void updateFromParameters();

    /** Called for each change that the user makes. */
    std::function<void (GeneratorValue, double)> onChange;

    void closeValueEditors();

    void paint (juce::Graphics&) override;

private:
    void addKnobs();
    void addRoomBox();
    void addSweepControls();
    void addOptions();
    void addDecorations();

    /** Adds a child that needs no further attention. */
    template <typename Decoration, typename... Arguments>
    void decorate (juce::Rectangle<int> bounds, Arguments&&...);

    void report (GeneratorValue, double);
    void updateFilterPicture();

    GeneratorParameters parameters;

    juce::OwnedArray<juce::Component> decorations;
    juce::OwnedArray<vortan::VortanKnob> knobs;
    vortan::VortanBox roomBox;
    vortan::VortanButton sweepSwitch;
    FilterBox filterBox;
    juce::TextEditor seedField;
    juce::ToggleButton stereoToggle { "STEREO" };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (GeneratorControls)
};
