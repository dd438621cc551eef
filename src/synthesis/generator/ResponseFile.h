#pragma once

#include "synthesis/Callbacks.h"
#include "synthesis/generator/GeneratedFiles.h"

#include <juce_audio_basics/juce_audio_basics.h>

/** Where both synthesis pages write until the user chooses a file. */
juce::File getDefaultResponseFile();

struct SavedResponse
{
    juce::Result result = juce::Result::ok(); ///< A failure's message is for the user.
    juce::File fileToLoad;                    ///< What a slot is to be given.
};

/** Writes a response as a 24-bit WAV file. After a failure the old file is as it was; being stopped is one.

    A file that the user chose is loaded as it is. The default file is shared by every page and instance, so a copy
    that nothing overwrites is loaded in its place. Such a copy cannot be chosen. Any thread but the audio thread.
*/
SavedResponse saveResponse (
    const juce::AudioBuffer<float>&, double sampleRate, const juce::String& path, GeneratedFiles&,
    const StopCheck& shouldStop = [] { return false; });
