#pragma once

#include "editor/controls/Section.h"
#include "panels/routing/RoutingWindow.h"

/** The corner with the convolution mode and the dry and wet knobs, and the routing page that opens from it. */
class RoutingSection final : public Section, private juce::ChangeListener
{
public:
    RoutingSection (Vyrmoth2AudioProcessor&, ControlRegistry&);

    void closeRoutingPage();

    void refresh() override;

private:
    void addModeControls();
    void openRoutingPage();
    void changeListenerCallback (juce::ChangeBroadcaster*) override;

    ConvolutionModeGrahpic graphic;
    vortan::VortanBox modeBox;
    vortan::RoundedBox backdrop { vortan::RoundedBox::Style::panel };
    RoutingWindow routingPage;
};
