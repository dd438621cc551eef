#pragma once

#include "support/DialogAnswers.h"
#include "support/Snapshots.h"
#include "support/Test.h"
#include "support/UserInput.h"
#include "widgets/LockableControl.h"
#include "widgets/Palette.h"
#include "widgets/VortanLookAndFeel.h"

#include <juce_audio_processors/juce_audio_processors.h>

/** A window in the editor's style, with a user in front of it. */
struct WindowFixture : testing::Test
{
    struct Window : juce::Component
    {
        Window()
        {
            setLookAndFeel (&style);
            setSize (600, 400);
        }

        ~Window() override { setLookAndFeel (nullptr); }

        void paint (juce::Graphics& g) override { g.fillAll (Palette::window); }
        void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override { ++numWheelEvents; }

        vortan::VortanLookAndFeel style;
        int numWheelEvents = 0;
    };

    Window window;
    test::User user { window };
};

/** Adds three host parameters, and records what a host and an action listener would hear. */
struct ControlFixture : WindowFixture, juce::AudioProcessorListener, juce::ActionListener
{
    ControlFixture() { processor.addListener (this); }
    ~ControlFixture() override { processor.removeListener (this); }

    /** What the host has heard since the last call: "(" begins a gesture, "v" is a value and ")" ends the gesture. */
    juce::String takeHostEvents() { return std::exchange (hostEvents, {}); }

    void audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int) override { hostEvents << "("; }
    void audioProcessorParameterChanged (juce::AudioProcessor*, int, float) override { hostEvents << "v"; }
    void audioProcessorParameterChangeGestureEnd (juce::AudioProcessor*, int) override { hostEvents << ")"; }
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}
    void actionListenerCallback (const juce::String& message) override { actionMessages.add (message); }

    template <typename Parameter, typename... Arguments>
    Parameter& addParameter (const juce::String& name, Arguments... arguments)
    {
        auto parameter = std::make_unique<Parameter> (juce::ParameterID (name, 1), name, arguments...);
        auto& added = *parameter;
        processor.addParameter (parameter.release());
        return added;
    }

    /** Changes a parameter as a host does, unheard by its listeners. */
    static void automate (juce::AudioProcessorParameter& parameter, float normalised)
    {
        parameter.setValue (normalised);
    }

    static bool showsPadlock (juce::Component& control)
    {
        return test::findVisible<juce::Component> (control, "Locked") != nullptr;
    }

    juce::AudioProcessorGraph processor;
    juce::AudioParameterFloat& level = addParameter<juce::AudioParameterFloat> ("Level", 0.0f, 100.0f, 25.0f);
    juce::AudioParameterChoice& mode =
        addParameter<juce::AudioParameterChoice> ("Mode", juce::StringArray { "Pre", "Mid", "Post" }, 0);
    juce::AudioParameterBool& power = addParameter<juce::AudioParameterBool> ("Power", false);

    juce::String hostEvents;
    juce::StringArray actionMessages;
};
