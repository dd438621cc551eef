/*
 * Builds a full set of boxes and knobs for each slot, one set over the other, and lets refresh
 * choose which to show. The constructor records them in slotComponents with their slot and whether
 * they can be linked, and refresh needs nothing else to decide. Captions, separators and fade
 * links are not recorded there, so they stay visible for either slot.
 */
#include "editor/slots/KnobRow.h"

#include "editor/BaseSize.h"
#include "processor/Vyrmoth2AudioProcessor.h"
#include "widgets/FadeLink.h"
#include "widgets/Palette.h"
#include "widgets/VerticalSeparator.h"

namespace
{
using artwork::Picture;

constexpr int knobTop = 8, curveKnobTop = 24;

struct KnobPlace
{
    const char* caption;
    // A pointer to a member, not to a parameter, so that one table serves each slot: it is applied
    // to the slot's own parameters in addKnobs.
    vortan::VortanParameterFloat* SlotParameters::*parameter;
    int x;
    Picture filmStrip = Picture::mainKnob;
};

constexpr KnobPlace knobPlaces[] = {
    { "PRE DELAY", &SlotParameters::preDelay, 20 },
    { "GAIN", &SlotParameters::gain, 117 },
    { "PITCH", &SlotParameters::pitch, 207 },
    { "START", &SlotParameters::start, 304 },
    { "END", &SlotParameters::end, 394 },
    { "FADE IN", &SlotParameters::fadeIn, 491 },
    { "CURVE", &SlotParameters::fadeInCurve, 591, Picture::fadeCurveKnob },
    { "FADE OUT", &SlotParameters::fadeOut, 651 },
    { "CURVE", &SlotParameters::fadeOutCurve, 751, Picture::fadeCurveKnob },
    { "BALANCE", &SlotParameters::balance, 819 },
    { "MIX", &SlotParameters::mix, 909 },
    { "OUTPUT", &SlotParameters::output, 999 },
};
} // namespace

KnobRow::KnobRow (Vyrmoth2AudioProcessor& owner, ControlRegistry& registry) : Section (owner, registry)
{
    setBounds (0, 316, baseSize::width, 118);

    // All the boxes go in before the first knob. While the slots are linked, the second slot's box
    // can be on show together with the first slot's knobs, and would cover them if it were added
    // later.
    for (int slot = 0; slot < numSlots; ++slot)
        addBoxes (slot);

    for (int slot = 0; slot < numSlots; ++slot)
        addKnobs (slot);

    addMarkings();
}

void KnobRow::addBoxes (int slot)
{
    const auto fill = slot == 0 ? Palette::panel : Palette::panel.brighter (0.029f);

    for (const auto& area : { Area (10, 0, 791, 118), Area (809, 0, 280, 118) })
    {
        auto& box = add<vortan::RoundedBox> (area, vortan::RoundedBox::Style::panel);
        box.setColours (Palette::outline, Palette::outerOutline, fill);
        slotComponents.push_back ({ box, slot, false });
    }
}

void KnobRow::addKnobs (int slot)
{
    const auto& parameters = processor.parameters.slots[(size_t) slot];
    const auto linkable = parameters.getLinked();

    for (const auto& knobPlace : knobPlaces)
    {
        auto* parameter = parameters.*knobPlace.parameter;
        const auto top = knobPlace.filmStrip == Picture::mainKnob ? knobTop : curveKnobTop;
        auto& knob = addKnob (parameter, knobPlace.filmStrip, { knobPlace.x, top });
        // A knob can be linked if its parameter is in the slot's list of linked ones. The boxes
        // are recorded as false, so their colour follows the selected slot even while the slots
        // are linked.
        slotComponents.push_back ({ knob, slot, std::ranges::count (linkable, parameter) > 0 });

        // Both slots' knobs share their places and names, so one set of captions is enough.
        if (slot == 0)
            addCaption (knobPlace.caption, captionAreaBelow (knob.getBounds()));
    }
}

void KnobRow::addMarkings()
{
    for (const auto x : { 107, 294, 481 })
        add<VerticalSeparator> ({ x, knobTop - 1, 3, 102 });

    // From a fade's caption to that of its curve.
    for (const auto x : { 573, 733 })
        add<FadeLink> ({ x, knobTop + 77, 40, 18 });
}

void KnobRow::refresh()
{
    const int selected = processor.currentIrInEditor;
    const auto isLinked = processor.parameters.irLink->get();

    // A linkable component belongs to slot 0 while the link is on, and others to the selected
    // slot. With slot 1 selected and linked, a linkable knob of slot 0 shows and its twin in slot
    // 1 hides, while an unlinkable knob shows slot 1's.
    for (const auto& [component, slot, isLinkable] : slotComponents)
        component.setVisible (slot == (isLinkable && isLinked ? 0 : selected));
}
