#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <atomic>

/** The fade-in and fade-out of an impulse response. Any thread may read or write each value; the five together are
    not atomic.
*/
struct FadeParameters
{
    static constexpr float defaultCurveRange = 80.0f;

    void set (float newFadeIn, float newFadeInCurve, float newFadeOut, float newFadeOutCurve,
              float newCurveRange = defaultCurveRange) noexcept;

    /** Fades the first numSamples samples of every channel. A fade-in starts, and a fade-out ends, at exactly 0. */
    void applyToBuffer (juce::AudioBuffer<float>& buffer, int numSamples) const noexcept;

    /** The gain half-way through a fade: rangeDb below 1 for a curve of 0, -6 dB for 0.5, and nearly 1 for 1. */
    static float curveMidpointGain (float curve, float rangeDb) noexcept;

    std::atomic<float> fadeIn { 0.0f };                  ///< Length as a fraction of the buffer; 0 is no fade.
    std::atomic<float> fadeInCurve { 0.5f };             ///< 0 to 1.
    std::atomic<float> fadeOut { 1.0f };                 ///< Start as a fraction of the buffer; 1 is no fade.
    std::atomic<float> fadeOutCurve { 0.5f };            ///< 0 to 1.
    std::atomic<float> curveRange { defaultCurveRange }; ///< Depth of the family of curves, in dB.
};
