#pragma once

#include <juce_audio_formats/juce_audio_formats.h>

#include <optional>

/** The whole of an impulse-response file. Every sample is finite. */
struct AudioFileContent
{
    juce::AudioBuffer<float> samples;
    double sampleRate = 0.0;
};

/** Why a file gave no impulse response. */
enum class ResponseFileProblem
{
    none,
    missing,
    notAResponse, ///< No reader accepts it, or its header is unfit.
    unreadable,   ///< It exists, but cannot be read now: no permission, a pipe or a device, or it is being written.
    outOfMemory
};

/** Opens a WAV, AIFF or FLAC file whose header is fit for an impulse response: 1, 2 or 4 channels, a rate of
    1 to 1536 kHz, and 1 to 2^25 frames (over eleven minutes at 48 kHz). Null for anything else.
*/
std::unique_ptr<juce::AudioFormatReader> openImpulseResponseFile (const juce::File&);

/** What a read of such a file gives: the content, or why there is none. */
struct ResponseFileRead
{
    std::optional<AudioFileContent> content;
    ResponseFileProblem problem = ResponseFileProblem::none;
};

/** Reads such a file; of a truncated one, what is there. A file that changes while it is read, or has only just been
    written, counts as unreadable for now rather than as one that no reader accepts: another program may be writing it.
*/
ResponseFileRead readImpulseResponse (const juce::File&);

/** Reads such a file; nothing when it is unusable for any reason. */
std::optional<AudioFileContent> readImpulseResponseFile (const juce::File&);

/** Why the file would give no impulse response, from its header alone; none when it would give one. */
ResponseFileProblem checkImpulseResponseFile (const juce::File&);
