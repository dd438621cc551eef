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

    /** Where the samples come from in the response as it was loaded. */
    struct Origin
    {
        int loadedLength = 0;
        juce::Range<int> window; ///< The loaded samples that were kept.

        /** Inside the window, a loaded position p is at offset + scale x p here. The scale is below 0 when the
            response was reversed.
        */
        double offset = 0.0, scale = 1.0;
    };

    juce::AudioBuffer<float> samples { 2, 0 }; ///< One or two channels; no samples while the slot is empty.
    double sampleRate = 44100.0;               ///< The host's rate at the time of the load.
    double gainFactor = 1.0;                   ///< The load gain, automatic or given, that the samples include.
    Origin origin;

    /** The position here of a position in the loaded response. One outside the kept window goes to the nearer end of
        the samples, so the window's own ends take in all of them.
    */
    int findPosition (int loadedPosition) const noexcept
    {
        const auto length = samples.getNumSamples();
        const auto isReversed = origin.scale < 0.0;

        if (loadedPosition <= origin.window.getStart())
            return isReversed ? length : 0;

        if (loadedPosition >= origin.window.getEnd())
            return isReversed ? 0 : length;

        return juce::jlimit (0, length, (int) std::lround (origin.offset + origin.scale * loadedPosition));
    }
};
} // namespace vortan
