#pragma once

#include "processor/Vyrmoth2AudioProcessor.h"
#include "support/OffscreenPeer.h"
#include "widgets/ControlFixture.h"

/** A window beside a real processor. Records what a host and a panel's listeners would hear. */
struct PanelFixture : WindowFixture, juce::AudioProcessorListener, juce::ChangeListener, juce::ActionListener
{
    /** By parameter name: "(" begins a gesture, "v" is a run of values and ")" ends the gesture. */
    using HostEvents = std::map<juce::String, juce::String>;

    PanelFixture() { processor.addListener (this); }
    ~PanelFixture() override { processor.removeListener (this); }

    HostEvents takeHostEvents() { return std::exchange (hostEvents, {}); }

    /** Changes a parameter to a plain value as a host does, unheard by its listeners. */
    static void automate (juce::RangedAudioParameter& parameter, float value)
    {
        parameter.setValue (parameter.convertTo0to1 (value));
    }

    bool repaintsOn (const std::function<void()>& action)
    {
        const auto& peer = dynamic_cast<test::OffscreenPeer&> (*window.getPeer());
        const auto before = peer.getNumRepaints();
        action();
        return peer.getNumRepaints() > before;
    }

    void audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int index) override
    {
        eventsOf (index) << "(";
    }
    void audioProcessorParameterChangeGestureEnd (juce::AudioProcessor*, int index) override
    {
        eventsOf (index) << ")";
    }
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}
    void changeListenerCallback (juce::ChangeBroadcaster*) override { ++numChangeMessages; }
    void actionListenerCallback (const juce::String& message) override { actionMessages.add (message); }

    void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float) override
    {
        if (auto& events = eventsOf (index); ! events.endsWith ("v"))
            events << "v";
    }

    juce::String& eventsOf (int index) { return hostEvents[processor.getParameters()[index]->getName (50)]; }

    Vyrmoth2AudioProcessor processor;
    HostEvents hostEvents;
    int numChangeMessages = 0;
    juce::StringArray actionMessages;
};
