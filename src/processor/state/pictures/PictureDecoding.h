#pragma once

#include <juce_graphics/juce_graphics.h>

#include <span>

// JUCE's image readers crash on some damaged files, and allocate whatever size a file claims. Every picture that comes
// from outside the plug-in is therefore read through these functions, which check it first. Any thread.

/** What the data at a picture's signature turned out to hold. */
struct DecodedPicture
{
    juce::Image image;      ///< Null unless it decoded.
    bool isPicture = false; ///< It has a picture's header, whether or not the rest is whole.
};

/** The PNG or JPEG picture at the start of the data. What follows its end is ignored. Decoding gives up at the
   deadline, on the millisecond counter.
*/
DecodedPicture decodePicture (std::span<const uint8_t> data, double deadline);

/** The same, with a null image for anything that is not a whole picture, and a second for the work. */
juce::Image decodePicture (std::span<const uint8_t> data);

/** The picture in a PNG or JPEG file, or a null image. */
juce::Image loadPicture (const juce::File& file);
