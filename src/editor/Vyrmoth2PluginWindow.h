#pragma once

#include "editor/TabRow.h"
#include "editor/header/HeaderBar.h"
#include "editor/pages/PageArea.h"
#include "editor/slots/KnobRow.h"
#include "editor/slots/PhotoSection.h"
#include "editor/slots/RoutingSection.h"
#include "editor/slots/SlotArea.h"
#include "panels/about/AboutWindow.h"
#include "widgets/NotificationWindow.h"

#include <juce_opengl/juce_opengl.h>

/** The whole user interface of one instance, always laid out at its base size.

    Controls write to the processor; nothing reports back. The window polls instead, so automation, presets and the
    audio thread all reach the screen by one road, and none of them ever touches a component. Message thread only.
*/
class Vyrmoth2PluginWindow final : public juce::Component, private juce::Timer
{
public:
    Vyrmoth2PluginWindow (Vyrmoth2AudioProcessor&, Vyrmoth2ProcessorEditor&);
    ~Vyrmoth2PluginWindow() override;

    /** Shows the processor's present state, without waiting for the next poll. */
    void refresh();

    void paint (juce::Graphics&) override;

    /** A press on the background closes the knobs' value editors and the routing page. */
    void mouseDown (const juce::MouseEvent&) override;

private:
    void connectSections();
    void applySettings();
    void timerCallback() override { refresh(); }

    Vyrmoth2AudioProcessor& processor;
    Vyrmoth2ProcessorEditor& editor;

    ControlRegistry controls;
    OptionsMenu optionsMenu;
    vortan::NotificationWindow notificationWindow;
    AboutWindow aboutWindow;

    HeaderBar header;
    TabRow tabs;
    SlotArea slotArea;
    KnobRow knobRow;
    RoutingSection routing;
    PageArea pages;
    PhotoSection photo;

    /** From back to front. */
    const std::array<Section*, 7> sections { &header, &tabs, &slotArea, &knobRow, &photo, &routing, &pages };

    juce::TooltipWindow tooltips;
    juce::OpenGLContext openGl;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Vyrmoth2PluginWindow)
};
