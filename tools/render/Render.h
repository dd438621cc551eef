#pragma once

#include "core/AudioFileReading.h"

/** What to render with. Either file may be left out; with no response named by either, a built-in hall is used. */
struct RenderSettings
{
    juce::File plugin;
    juce::File response; ///< Takes the place of the preset's first response.
    juce::File preset;
};

/** Plays a mono or stereo sound through the plug-in, and returns the stereo result with all of its tail.
    Throws std::runtime_error with a message for the user.
*/
juce::AudioBuffer<float> render (const AudioFileContent& sound, const RenderSettings&);

/** The files that a render with these settings reads. Throws as render does for a preset that it cannot read. */
juce::Array<juce::File> listFilesRead (const RenderSettings&);
