#pragma once

#include <juce_graphics/juce_graphics.h>

/** The first PNG or JPEG picture that a WAV file carries in a chunk beside its audio, or a null image. */
juce::Image extractImageFromWav (juce::InputStream& wav);
