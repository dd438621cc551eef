#pragma once

#include "editor/controls/Section.h"

/** One titled panel of the LFOs, FILTERS or EFFECTS page, with the power switch of what it controls. */
class PagePanel : public Section
{
protected:
    enum class Shade
    {
        plain,
        secondSlot
    };

    static constexpr int panelWidth = 535, halfHeight = 125, fullHeight = 254;
    static constexpr int smallCorner = 3;

    PagePanel (Vyrmoth2AudioProcessor&, ControlRegistry&, const juce::String& title, juce::RangedAudioParameter* power,
               int height, Shade = Shade::plain);

    static Shade getShadeOfSlot (int slot) { return slot == 0 ? Shade::plain : Shade::secondSlot; }

    void addSmallKnob (const juce::String& caption, juce::RangedAudioParameter*, Position);

    /** The sunken fill to put under a display, and the outline to put over it. */
    void addDisplayBack (Area, juce::Colour fill, int corner);
    void addDisplayFront (Area, int corner);
};
