/*
 * Lays out the controls of one LFO and links its shape display to two parameters. The display is
 * handed the phase parameter itself, while a newly picked wave arrives as a change message and is
 * written to the wave parameter here. In the other direction, refresh passes both values to the
 * display.
 */
#include "editor/pages/LfoPanel.h"

#include "processor/Vyrmoth2AudioProcessor.h"
#include "widgets/Palette.h"

namespace
{
constexpr int captionTop = 100;

// The first numSlots LFOs are the A of each slot, and those after them the B. With two slots,
// index 1 gives "IR 2 - LFO A" and index 2 gives "IR 1 - LFO B".
juce::String getTitleOfLfo (int lfoIndex)
{
    return "IR " + juce::String (lfoIndex % numSlots + 1) + " - LFO " + (lfoIndex < numSlots ? "A" : "B");
}
} // namespace

LfoPanel::LfoPanel (Vyrmoth2AudioProcessor& owner, ControlRegistry& registry, int lfoIndex)
    : PagePanel (owner, registry, getTitleOfLfo (lfoIndex), owner.parameters.lfos[(size_t) lfoIndex].enable, halfHeight,
                 getShadeOfSlot (lfoIndex % numSlots)),
      lfo (processor.parameters.lfos[(size_t) lfoIndex])
{
    addShapeDisplay();
    addSmallKnob ("RATE", lfo.rate, { 116, 20 });

    const auto& sync = addSwitch (lfo.sync, { 220, 51 }, artwork::Picture::switchOff, artwork::Picture::switchOn);
    addCaption ("SYNC", captionAreaBelow (sync.getBounds()).translated (0, 2));

    addDestinationBox();
    addSmallKnob ("AMOUNT", lfo.amount, { 425, 20 });
}

void LfoPanel::addShapeDisplay()
{
    const Area frame (10, 40, 82, 54);
    addDisplayBack (frame, Palette::field, smallCorner);

    shapeBox.setPhaseParameter (lfo.phase);
    shapeBox.addChangeListener (this);
    // One display edits both the wave and the phase, so it is registered with the locks for both.
    controls.getLocks().add (shapeBox, { lfo.wave, lfo.phase });
    place (shapeBox, { 4, 37, 94, 59 });

    addDisplayFront (frame, smallCorner);
    addCaption ("WAVE", captionAreaBelow (frame).withY (captionTop));
}

void LfoPanel::addDestinationBox()
{
    for (int index = 0; index <= (int) LfoDestination::output; ++index)
    {
        if (index == (int) LfoDestination::filterCutoff || index == (int) LfoDestination::balance)
            destinationBox.addSeparator();

        // Item numbers are one above the destination's index, because a JUCE combo box keeps 0 for
        // "nothing selected".
        destinationBox.addItem (lfo.destination->choices[index].toUpperCase(), index + 1);
    }

    const Area frame (280, 51, 120, 22);
    add<vortan::RoundedBox> (frame, vortan::RoundedBox::Style::field);
    placeBox (destinationBox, lfo.destination, frame.translated (0, -1));
    addCaption ("DESTINATION", captionAreaBelow (frame));
}

void LfoPanel::refresh()
{
    shapeBox.setShapeAndPhase (lfo.wave->getIndex(), lfo.phase->getValue());
}

void LfoPanel::changeListenerCallback (juce::ChangeBroadcaster*)
{
    // The host side of a parameter works with values from 0 to 1, so the shape's number is
    // converted before it is set as a gesture.
    vortan::setValueAsGesture (*lfo.wave, lfo.wave->convertTo0to1 ((float) shapeBox.getShape()));
}
