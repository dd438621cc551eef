#pragma once

#include "synthesis/room/RoomParameters.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <functional>
#include <optional>

/** Computes the impulse response of a room at the room's rate: stereo in spatial mode and mono otherwise, with a peak
    of 1 and no silence at either end. The same room always gives the same response.

    @param shouldStop  asked every few milliseconds; if it returns true there is no result
*/
std::optional<juce::AudioBuffer<float>> renderRoom (const RoomParameters&, const std::function<bool()>& shouldStop);
