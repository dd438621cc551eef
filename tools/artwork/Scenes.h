#pragma once

#include <juce_graphics/juce_graphics.h>

/** What lies behind the whole window, with the header strip at its top. */
juce::Image drawBackground();

/** A vaulted nave, shown for a response that has no photo of its own. */
juce::Image drawDefaultPhoto();

/** The banner of the room simulator's page that leads to more responses. */
juce::Image drawVendorBanner (const juce::Font& regular, const juce::Font& bold);
