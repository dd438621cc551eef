#pragma once

#include <juce_graphics/juce_graphics.h>

#include <span>

/** An image whose rows are decoded when they are first drawn, on whichever thread draws them.

    A film strip takes 13 MB as a whole, of which a window shows a handful of frames. The rest is never touched, and
    so costs neither time nor memory.

    @param pngFile  Must outlive the image, and be as tools/artwork writes it: 8-bit palette indices without row
                    filters. Nothing is checked, so this is for embedded files only.
*/
juce::Image createLazyPicture (std::span<const char> pngFile);
