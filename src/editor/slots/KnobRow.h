#pragma once

#include "editor/controls/Section.h"

/** The row of knobs that shape a slot's response and set its levels. Each slot has its own, in the same places. */
class KnobRow final : public Section
{
public:
    KnobRow (Vyrmoth2AudioProcessor&, ControlRegistry&);

    void refresh() override;

private:
    /** Something that only one slot shows. */
    struct SlotComponent
    {
        juce::Component& component;
        int slot;
        bool isLinkable; ///< While the slots are linked, the first slot's stands for both.
    };

    void addBoxes (int slot);
    void addKnobs (int slot);
    void addMarkings();

    std::vector<SlotComponent> slotComponents;
};
