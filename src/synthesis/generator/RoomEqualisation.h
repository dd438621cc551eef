#pragma once

#include "synthesis/Callbacks.h"

#include <array>

/** A short response that gives a generated reverb the colour of a kind of room. */
struct RoomEqualisation
{
    const char* name;
    const char* resourceName; ///< A file of resources/rooms, as BinaryData knows it.
};

/** States store the choice by index, so the order is fixed. */
inline constexpr auto roomEqualisations = std::to_array<RoomEqualisation> ({
    { "Big Chamber", "BigChamber_wav" },
    { "Booth", "Booth_wav" },
    { "Church", "Church_wav" },
    { "Hall 1", "Hall1_wav" },
    { "Hall 2", "Hall2_wav" },
    { "Small Room", "SmallRoom_wav" },
    { "Studio", "Studio_wav" },
    { "Tunnel", "Tunnel_wav" },
});

/** Convolves each of one or two channels with the room's matching channel, in place and without lengthening it.
    If it is stopped, the rest of the buffer is left as it is.
*/
void applyRoomEqualisation (const RoomEqualisation&, juce::AudioBuffer<float>&, double sampleRate,
                            const StopCheck& shouldStop);
