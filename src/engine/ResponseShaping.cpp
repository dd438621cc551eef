/*
 * Turns a loaded response into the one to convolve with, and works out where its positions end up.
 * shapeResponse crops into a copy of its own, then pitches, reverses, fades, converts the rate,
 * applies gain and filters, in that fixed order. findOrigin follows the same order by arithmetic
 * alone, with the same window, speed and length helpers, so a change to one has to be matched in
 * the other. Both speed helpers return exactly 1 when nothing changes, which lets resample leave
 * the samples alone.
 */
#include "engine/ResponseShaping.h"

#include "core/NoDenormals.h"
#include "core/Resampling.h"
#include "engine/FadeParameters.h"
#include "engine/IRFilterState.h"
#include "engine/PreparedResponse.h"

#include <numeric>

namespace vortan
{
namespace
{
using Response = juce::AudioBuffer<float>;

// Gives a window of at least one sample inside a response that is not empty. With length 1000,
// start 0.25 and end 0.75, it covers samples 250 to 749.
juce::Range<int> findCropWindow (int length, float start, float end) noexcept
{
    constexpr auto smallestFraction = 0.00001f;
    constexpr auto fallbackLength = 64;

    start = start >= 1.0f ? 1.0f - smallestFraction : start;
    end = end <= 0.0f ? smallestFraction : end;
    end = start >= end ? start + smallestFraction : end;

    // A length above 2^24 can round up as a float, so the index is held to the true length.
    const auto toIndex = [length] (float fraction) { return std::min ((int) ((float) length * fraction), length); };
    auto count = toIndex (end) - toIndex (start);

    // Fractions closer than one sample can give a count of 0: at length 1000, 0.99 for both puts
    // both indices at 990, and 64 samples are taken instead.
    if (count < 1)
        count = length > fallbackLength ? fallbackLength : 1;

    // The window moves back where the fallback would run past the end, in that example from 990 to
    // 936.
    return juce::Range<int>::withStartAndLength (std::min (toIndex (start), length - count), count);
}

Response crop (const Response& ir, const ShapingParameters& shaping)
{
    const auto window = findCropWindow (ir.getNumSamples(), shaping.start, shaping.end);
    Response cropped (ir.getNumChannels(), window.getLength());

    for (int channel = 0; channel < ir.getNumChannels(); ++channel)
        cropped.copyFrom (channel, 0, ir, channel, window.getStart(), window.getLength());

    return cropped;
}

/** Three octaves down at 0. Upwards it stops at 27 semitones. */
double getPitchSpeed (float pitch) noexcept
{
    constexpr auto octaves = 3.0f;
    const auto stretch = std::max (0.125f, 1.0f - pitch);

    // Pitch 0.5 gives an exponent of 0 and so a speed of exactly 1, pitch 0 gives 1/8, and pitch 1
    // gives 2^2.25, about 4.76.
    return 1.0 / std::pow (2.0f, (2.0f * stretch - 1.0f) * octaves);
}

double getRateSpeed (double irSampleRate, double hostSampleRate) noexcept
{
    return std::abs (irSampleRate - hostSampleRate) < 1.0e-6 ? 1.0 : irSampleRate / hostSampleRate;
}

// The result stays a double so that resample can compare it with the maximum before the cast to
// int, which a very long result would overflow.
double getLengthAtSpeed (int length, double speed) noexcept
{
    return speed == 1.0 ? length : std::ceil (length / speed);
}

/** Plays the response at another speed. Scaling it by that speed keeps the loudness of what is convolved with it.
    Returns false if the result would be too long.
*/
bool resample (Response& response, double speed)
{
    if (speed == 1.0)
        return true;

    const auto length = getLengthAtSpeed (response.getNumSamples(), speed);

    if (length > PreparedResponse::maxLength)
        return false;

    response = resampled (response, speed, (int) length);
    response.applyGain ((float) speed);
    return true;
}

void applyFades (Response& response, const ShapingParameters& shaping) noexcept
{
    FadeParameters fades;
    fades.set (shaping.fadeIn, shaping.fadeInCurve, shaping.fadeOut, shaping.fadeOutCurve);
    fades.applyToBuffer (response, response.getNumSamples());
}

void applyFilter (Response& response, const ResponseFilter& settings, double sampleRate) noexcept
{
    // Four-pole types go through the filter twice. The second stage starts with a filter of its
    // own, so no state carries over from the first.
    const auto numStages = IRFilterState::isFourPole (settings.type) ? 2 : 1;

    for (int stage = 0; stage < numStages; ++stage)
    {
        IRFilterState filter;
        filter.prepare (sampleRate);
        filter.setType (IRFilterState::modeForType (settings.type));
        filter.setCutoffImmediate (settings.cutoff);
        filter.setResonanceImmediate (settings.resonance);

        if (response.getNumChannels() == 1)
            filter.processMono (response.getWritePointer (0), response.getNumSamples(), 0);
        else
            filter.processStereo (response.getWritePointer (0), response.getWritePointer (1), response.getNumSamples());
    }
}
} // namespace

double findAutomaticGain (const Response& ir) noexcept
{
    constexpr auto minimumGain = 0.005;
    auto gain = 2.0;

    for (int channel = 0; channel < ir.getNumChannels(); ++channel)
    {
        const auto* samples = ir.getReadPointer (channel);
        const auto energy = std::transform_reduce (samples, samples + ir.getNumSamples(), 0.0, std::plus(),
                                                   [] (double sample) { return sample * sample; });

        // A silent channel has no say and would divide by zero. If both are silent, the gain stays
        // at 2.
        if (energy > 0.0)
            gain = std::min (gain, 1.0 / std::sqrt (energy));
    }

    return std::max (gain, minimumGain);
}

// The last two values are an offset and a scale for positions in the loaded response. With a
// window from 250 to 750 and both speeds 1, they are -250 and 1, so position 250 moves to 0.
// Reversed, they are 500 + 250 = 750 and -1, so 250 moves to 500 and 750 moves to 0.
PreparedResponse::Origin findOrigin (int loadedLength, double irSampleRate, double hostSampleRate,
                                     const ShapingParameters& shaping) noexcept
{
    const auto window = findCropWindow (loadedLength, shaping.start, shaping.end);
    const auto pitchSpeed = getPitchSpeed (shaping.pitch), rateSpeed = getRateSpeed (irSampleRate, hostSampleRate);
    const auto scale = 1.0 / (pitchSpeed * rateSpeed);

    // Reversing mirrors the pitched response, whose length is rounded up.
    if (shaping.reverse)
        return { loadedLength, window,
                 (getLengthAtSpeed (window.getLength(), pitchSpeed) + window.getStart() / pitchSpeed) / rateSpeed,
                 -scale };

    return { loadedLength, window, -window.getStart() * scale, scale };
}

std::optional<Response> shapeResponse (const Response& ir, double irSampleRate, double hostSampleRate,
                                       const ShapingParameters& shaping, const std::function<bool (int)>& onStepDone)
{
    const vortan::ScopedNoDenormals noDenormals;
    auto response = crop (ir, shaping);

    // The short circuit keeps the order: the callback can give up before the resampling starts,
    // and again after it.
    if (! onStepDone (1) || ! resample (response, getPitchSpeed (shaping.pitch)) || ! onStepDone (2))
        return {};

    if (shaping.reverse)
        response.reverse (0, response.getNumSamples());

    applyFades (response, shaping);

    // The fades must be done by now: they work at the pitched length, before the rate conversion
    // changes the number of samples.
    if (! onStepDone (4) || ! resample (response, getRateSpeed (irSampleRate, hostSampleRate)))
        return {};

    response.applyGain (shaping.phaseInvert ? -shaping.gain : shaping.gain);

    if (! onStepDone (7))
        return {};

    // The response is at the host's rate by now, so the cutoff is set against that rate and not
    // the loaded one.
    if (shaping.filter.on)
        applyFilter (response, shaping.filter, hostSampleRate);

    if (! onStepDone (8))
        return {};

    return response;
}
} // namespace vortan
