/*
 * Lays out the filter controls of one slot and keeps the display and the mode captions in step
 * with the parameters. The captions double as buttons: a click only sets the mode parameter, and
 * the next refresh reads it back and moves the highlight. The mode knob works on the same
 * parameter, so both ways of choosing end in the same place.
 */
#include "editor/pages/FilterPanel.h"

#include "core/Gesture.h"
#include "processor/Vyrmoth2AudioProcessor.h"
#include "widgets/Palette.h"

FilterPanel::FilterPanel (Vyrmoth2AudioProcessor& owner, ControlRegistry& registry, int slotIndex)
    : PagePanel (owner, registry, "IR " + juce::String (slotIndex + 1) + " - FILTER",
                 owner.parameters.slots[(size_t) slotIndex].filterEnable, fullHeight, getShadeOfSlot (slotIndex)),
      slot (slotIndex),
      parameters (processor.parameters.slots[(size_t) slot])
{
    addTypeBox();
    addSmallKnob ("CUTOFF", parameters.filterCutoff, { 285, 50 });
    addSmallKnob ("RESONANCE", parameters.filterResonance, { 405, 50 });
    addModeControls();
}

void FilterPanel::addTypeBox()
{
    const Area frame (30, 60, 220, 130);
    addDisplayBack (frame, Palette::panel, cornerSize);

    typeBox.addFilterTypes();
    typeBox.setCornerSize ((float) cornerSize);
    typeBox.setShowGrid (true);
    // The box goes between the back and the front, and stays inside the frame: 220 by 130 shrinks
    // to 218 by 127, so the edge remains free.
    placeBox (typeBox, parameters.filterType, frame.reduced (1).withTrimmedBottom (1));

    addDisplayFront (frame, cornerSize);
    addCaption ("TYPE", captionAreaBelow (frame).translated (0, 6));
}

void FilterPanel::addModeControls()
{
    auto& knob =
        addKnob (parameters.filterMode, artwork::Picture::filterModeKnob, { 359, 184 }, artwork::filterModeFrameCount);
    // A drag of 80 pixels covers the knob's whole range, which suits a control with few positions.
    knob.setMouseDragSensitivity (80);
    knob.setBubbleHidden();
    addCaption ("MODE", captionAreaBelow (knob.getBounds()).translated (0, -2), 12.0f);

    const auto above = knob.getBounds().withY (knob.getY() - 13).withHeight (12);

    const std::pair<const char*, Area> captions[] = {
        { "PRE IR", above.withSizeKeepingCentre (42, 12).translated (-36, 6) },
        { "IR", above.withSizeKeepingCentre (22, 12) },
        { "POST IR", above.withSizeKeepingCentre (42, 12).translated (38, 6) },
    };

    for (const auto& [text, area] : captions)
    {
        // The number of captions so far is the index of this one's mode, so it must be read before
        // the push_back below. With three modes, the indices 0, 1 and 2 become the normalised
        // values 0, 0.5 and 1.
        const auto value = parameters.filterMode->convertTo0to1 ((float) modeCaptions.size());

        auto& caption = addCaption (text, area, 11.0f);
        caption.setInterceptsMouseClicks (true, false);
        caption.onClick = [this, value] { vortan::setValueAsGesture (*parameters.filterMode, value); };
        modeCaptions.push_back (&caption);
    }
}

void FilterPanel::refresh()
{
    // Cutoff and resonance come from the processor's targets, not from the knobs' parameters. The
    // repaint comes last, so that one covers all the changes.
    const auto targets = processor.getFilterTargets (slot);
    typeBox.setCutoff (targets.cutoff);
    typeBox.setResonance (targets.resonance);
    typeBox.setFilterType (parameters.filterType->getIndex());
    typeBox.setActive (processor.parameters.bypass->get() && parameters.filterEnable->get());
    typeBox.repaintIfNeeded();

    updateFilterModeLabels();
}

void FilterPanel::updateFilterModeLabels()
{
    // The mode's index picks the caption directly, so there must be one caption for each mode, in
    // the same order.
    const auto* current = modeCaptions[(size_t) parameters.filterMode->getIndex()];

    for (auto* caption : modeCaptions)
        caption->setColour (juce::Label::textColourId,
                            caption == current ? Palette::selectedCaption : Palette::caption);
}
