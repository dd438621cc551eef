#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace test
{
/** Draws a component and its children. Needs no display. */
juce::Image snapshot (juce::Component&, float scale = 1.0f);

/** If the environment variable VYRMOTH_SNAPSHOTS names a folder, saves the picture there as name.png. */
void savePicture (const juce::Image&, const juce::String& name);

/** Draws a component and saves it as savePicture does. */
juce::Image saveSnapshot (juce::Component&, const juce::String& name, float scale = 1.0f);

/** How many pixels differ between two pictures of the same size. */
int countDifferentPixels (const juce::Image&, const juce::Image&);
} // namespace test
