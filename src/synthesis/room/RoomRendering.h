#pragma once

#include "synthesis/Callbacks.h"
#include "synthesis/room/RoomParameters.h"

#include <optional>

/** Computes the impulse response of a room at the room's rate: stereo in spatial mode and mono otherwise, with a peak
    of 1 and no silence at either end. The same room always gives the same response. One that is stopped gives none.
*/
std::optional<juce::AudioBuffer<float>> renderRoom (const RoomParameters&, const StopCheck& shouldStop);
