#pragma once

#include "support/DialogAnswers.h"
#include "support/EditorRig.h"
#include "support/Snapshots.h"
#include "support/Test.h"
#include "widgets/ComboboxSubmenu.h"
#include "widgets/VortanBox.h"
#include "widgets/VortanButton.h"
#include "widgets/VortanKnob.h"

/** An open editor, and a record of what its host hears. */
struct EditorFixture : testing::Test, test::EditorRig, juce::AudioProcessorListener
{
    /** By parameter name: "(" begins a gesture, "v" stands for one or more values and ")" ends the gesture. */
    using HostEvents = std::map<juce::String, juce::String>;

    EditorFixture() { processor.addListener (this); }
    ~EditorFixture() override { processor.removeListener (this); }

    HostEvents takeHostEvents() { return std::exchange (hostEvents, {}); }

    /** Changes a parameter as a host does, unheard by the listeners, and lets the window poll. */
    void automate (const juce::String& name, float normalised)
    {
        parameter (name).setValue (normalised);
        refresh();
    }

    float valueOf (const juce::String& name) const { return parameter (name).getValue(); }

    void reopenEditor()
    {
        closeEditor();
        openEditor();
    }

    void chooseOption (const juce::StringArray& path)
    {
        click ("Options");
        test::chooseMenuItem (path);
        refresh();
    }

    /** Saves the present state as a preset of the bank "Halls". */
    juce::File writePreset (const juce::String& name)
    {
        const auto file = GlobalSettings().getSamplesFolder().getChildFile ("Halls/" + name + ".vzp");
        file.create();
        processor.createStateXml().writeTo (file);
        return file;
    }

    juce::String getPresetBoxText() const { return find<vortan::ComboboxSubmenu>().getText(); }

private:
    void audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int index) override
    {
        eventsOf (index) << "(";
    }
    void audioProcessorParameterChangeGestureEnd (juce::AudioProcessor*, int index) override
    {
        eventsOf (index) << ")";
    }
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}

    void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float) override
    {
        if (! eventsOf (index).endsWith ("v"))
            eventsOf (index) << "v";
    }

    juce::String& eventsOf (int index) { return hostEvents[processor.parameters.all[(size_t) index]->name]; }

    HostEvents hostEvents;
};
