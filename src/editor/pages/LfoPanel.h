/*
 * Declares the panel that ties a shape display and a destination box to one LFO's parameters.
 */
#pragma once

#include "editor/pages/PagePanel.h"
#include "panels/lfo/LFOBoxComponent.h"

struct LfoParameters;

/** The controls of one LFO. */
class LfoPanel final : public PagePanel, private juce::ChangeListener
{
public:
    LfoPanel (Vyrmoth2AudioProcessor&, ControlRegistry&, int lfoIndex);

    void refresh() override;

private:
    void addShapeDisplay();
    void addDestinationBox();
    void changeListenerCallback (juce::ChangeBroadcaster*) override;

    /* Refers into the processor's parameters, so the processor must outlive the panel. */
    const LfoParameters& lfo;
    LFOBoxComponent shapeBox;
    vortan::VortanBox destinationBox;
};
