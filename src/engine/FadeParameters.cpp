/*
 * Shapes both ends of a buffer in place with one walk: the fade-out runs it backwards through a
 * reverse iterator, so its silent end is the last sample. Where the two fades overlap, their gains
 * multiply.
 */
#include "engine/FadeParameters.h"

#include "engine/FadeCurve.h"

#include <iterator>

namespace
{
/** Walks inwards from one end of a channel. */
template <typename Iterator>
void fadeFromEdge (Iterator edge, int numSamples, float fraction, float midpointGain) noexcept
{
    const auto length = std::min (juce::roundToInt (fraction * (float) numSamples), numSamples);
    FadeCurve curve (midpointGain, length);

    edge[0] = 0.0f;

    // Step `length` would have a gain of 1, so the loop stops before it. Over 1000 samples, a
    // fade-out from 0.75 is 250 long: sample 999 becomes 0 and sample 750 is the furthest one
    // scaled.
    for (int i = 1; i < length; ++i)
        edge[i] = (float) (edge[i] * curve.getNextGain());
}
} // namespace

void FadeParameters::set (float newFadeIn, float newFadeInCurve, float newFadeOut, float newFadeOutCurve,
                          float newCurveRange) noexcept
{
    fadeIn = newFadeIn;
    fadeInCurve = newFadeInCurve;
    fadeOut = newFadeOut;
    fadeOutCurve = newFadeOutCurve;
    curveRange = newCurveRange;
}

void FadeParameters::applyToBuffer (juce::AudioBuffer<float>& buffer, int numSamples) const noexcept
{
    if (numSamples < 1)
        return;

    // Each value is read once, so that all channels fade alike even if set() runs meanwhile.
    const float range = curveRange;
    const float inFraction = fadeIn;
    const float outFraction = 1.0f - fadeOut;
    const auto inMidpoint = curveMidpointGain (fadeInCurve, range);
    const auto outMidpoint = curveMidpointGain (fadeOutCurve, range);

    for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
    {
        auto* samples = buffer.getWritePointer (channel);

        if (inFraction > 0.0f)
            fadeFromEdge (samples, numSamples, inFraction, inMidpoint);

        if (outFraction > 0.0f)
            fadeFromEdge (std::reverse_iterator (samples + numSamples), numSamples, outFraction, outMidpoint);
    }
}

float FadeParameters::curveMidpointGain (float curve, float rangeDb) noexcept
{
    constexpr float centreDb = 6.0f;

    // Linear in dB, from -rangeDb at 0 to -6 at 0.5. The upper half mirrors it in linear gain:
    // with 80 dB, 0.25 gives -43 dB, about 0.007, and 0.75 gives 0.993.
    const auto lowerHalf = [rangeDb] (float position)
    { return juce::Decibels::decibelsToGain ((rangeDb - centreDb) * 2.0f * position - rangeDb); };

    return curve <= 0.5f ? lowerHalf (curve) : 1.0f - lowerHalf (1.0f - curve);
}
