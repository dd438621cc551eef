#pragma once

#include "engine/PreparedResponse.h"
#include "engine/ShapingParameters.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <functional>
#include <optional>

namespace vortan
{
/** The gain that gives the louder channel an energy of 1, kept between 0.005 and 2. */
double findAutomaticGain (const juce::AudioBuffer<float>& ir) noexcept;

/** How shapeResponse() moves the positions of a response of that length. */
PreparedResponse::Origin findOrigin (int loadedLength, double irSampleRate, double hostSampleRate,
                                     const ShapingParameters& shaping) noexcept;

/** Crops, pitches, reverses and fades a response, brings it to the host's rate, and applies gain, phase and filter.

    @param ir           one or two channels of at least one sample
    @param shaping      must be sanitised
    @param onStepDone   told from time to time how many of the eight steps are done; it returns false to give up
    @returns nothing if the callback gave up, or the response would grow beyond PreparedResponse::maxLength
    @throws std::bad_alloc
*/
std::optional<juce::AudioBuffer<float>> shapeResponse (const juce::AudioBuffer<float>& ir, double irSampleRate,
                                                       double hostSampleRate, const ShapingParameters& shaping,
                                                       const std::function<bool (int)>& onStepDone);
} // namespace vortan
