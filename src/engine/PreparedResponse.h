#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

namespace vortan
{
/** The response that a slot convolves with. It is shared as a constant, so a reader may keep it on any thread for as
    long as it likes, whatever the engine goes on to prepare.
*/
struct PreparedResponse
{
    juce::AudioBuffer<float> samples { 2, 0 }; ///< One or two channels; no samples while the slot is empty.
    double sampleRate = 44100.0;               ///< The host's rate at the time of the load.
    double gainFactor = 1.0;                   ///< The load gain, automatic or given, that the samples include.
};
} // namespace vortan
