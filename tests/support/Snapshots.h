#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace test
{
/** Draws a component and its children. Needs no display. */
juce::Image snapshot (juce::Component&, float scale = 1.0f);

/** Draws a component and, if the environment variable VYRMOTH_SNAPSHOTS names a folder, saves it there as name.png. */
juce::Image saveSnapshot (juce::Component&, const juce::String& name, float scale = 1.0f);

/** How many pixels differ between two pictures of the same size. */
int countDifferentPixels (const juce::Image&, const juce::Image&);
} // namespace test
