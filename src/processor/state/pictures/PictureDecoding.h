#pragma once

#include <juce_graphics/juce_graphics.h>

#include <span>

// JUCE's image readers crash on some damaged files, and allocate whatever size a file claims. Every picture that comes
// from outside the plug-in is therefore read through these functions, which check it first. Any thread.

/** The PNG or JPEG picture at the start of the data, or a null image. What follows its end is ignored. */
juce::Image decodePicture (std::span<const uint8_t> data);

/** The picture in a PNG or JPEG file, or a null image. */
juce::Image loadPicture (const juce::File& file);
