#pragma once

#include <juce_audio_formats/juce_audio_formats.h>

#include <optional>

/** The whole of an impulse-response file. Every sample is finite. */
struct AudioFileContent
{
    juce::AudioBuffer<float> samples;
    double sampleRate = 0.0;
};

/** Opens a WAV, AIFF or FLAC file whose header is fit for an impulse response: 1, 2 or 4 channels, a rate of
    1 to 1536 kHz, and 1 to 2^25 frames (over eleven minutes at 48 kHz). Null for anything else.
*/
std::unique_ptr<juce::AudioFormatReader> openImpulseResponseFile (const juce::File&);

/** Reads such a file; of a truncated one, what is there. Nothing when it is unreadable or does not fit in memory. */
std::optional<AudioFileContent> readImpulseResponseFile (const juce::File&);
