#pragma once

#include <juce_graphics/juce_graphics.h>

/** One member of the family of knobs. Lengths are in units of the layout. */
struct KnobStyle
{
    int width, height;
    float arcRadius, arcThickness;
    float capRadius;
    juce::Colour accent;
    int tickCount = 0; ///< scale marks outside the arc
};

/** A rotary knob with a pointer and a value arc, as a vertical film strip. */
juce::Image drawKnobStrip (const KnobStyle&);

/** The selector whose pointer rests at one of the three filter modes. */
juce::Image drawSelectorStrip (const KnobStyle&);
