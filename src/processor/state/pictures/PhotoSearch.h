#pragma once

#include <juce_core/juce_core.h>

// Finding the picture that belongs to an impulse response. Any thread.

/** A JPEG file named like the response up to its last space, else any in its folder, else any in "Photos" there.
    File() when there is none.
*/
juce::File findPhotoBeside (const juce::File& irFile);

/** Writes the first picture inside a WAV file to the Temp folder, over the one extracted before.
    File() when there is none, or it cannot be written.
*/
juce::File extractPhoto (const juce::File& irFile);

/** True for a result of extractPhoto(), which is not worth storing: the next extraction replaces it. */
bool isExtractedPhoto (const juce::String& path);
