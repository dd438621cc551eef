#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Draws the icon that a button's text names, in the current colour. Returns false if the text is no icon's key. */
bool drawListIcon (juce::Graphics&, const juce::Button&);
