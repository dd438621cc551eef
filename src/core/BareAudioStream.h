#pragma once

#include <juce_core/juce_core.h>

/** A view of a WAV or AIFF file that has only its format and its samples; null when it lacks either.

    JUCE's readers trust the sizes in a file's other chunks, and parse the XML in them. A damaged tag could crash the
    host, so they never get to see one. What the view says of the samples' size is true, even of a truncated file.
*/
std::unique_ptr<juce::InputStream> withoutMetadata (std::unique_ptr<juce::InputStream> file);
