#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

namespace vortan
{
/** The response that a slot convolves with. It is shared as a constant, so a reader may keep it on any thread for as
    long as it likes, whatever the engine goes on to prepare.
*/
struct PreparedResponse
{
    /** The most samples per channel that a response may have, as loaded and after each step of its shaping: more
        than eleven minutes at 48 kHz.
    */
    static constexpr int maxLength = 1 << 25;

    juce::AudioBuffer<float> samples { 2, 0 }; ///< One or two channels; no samples while the slot is empty.
    double sampleRate = 44100.0;               ///< The host's rate at the time of the load.
    double gainFactor = 1.0;                   ///< The load gain, automatic or given, that the samples include.
};
} // namespace vortan
