#pragma once

#include "synthesis/room/ImageSources.h"
#include "synthesis/room/RoomMaterials.h"

#include <juce_audio_basics/juce_audio_basics.h>

/** The acoustics of one room: its early reflections, from image sources, and its decay times. */
class RoomSimulation
{
public:
    explicit RoomSimulation (const RoomParameters&);

    /** The direct sound and the early reflections, timed from the moment at which the source sounds.

        Channel 0 is the pressure at the listener. In spatial mode channel 1 is its first-order component along z,
        the axis from the left wall to the right, at the pressure's own scale: the fold to stereo turns the two into
        a pair of cardioids that face the side walls.
    */
    juce::AudioBuffer<float> computeEarlyResponse() const;

    /** The seconds in which each band falls by 60 dB, by Sabine's formula. */
    BandValues computeDecayTimes() const noexcept;

private:
    static constexpr int pulseLength = 64;
    using Pulse = std::array<float, pulseLength>;

    /** How the sound of one image reaches the listener. */
    struct Arrival
    {
        float distance = 0.0f;     ///< In metres.
        float towardsRight = 0.0f; ///< The cosine of the angle between z and the direction that the sound comes from.
        int delay = 0;             ///< In samples.
    };

    Arrival locate (const ImageSourceEntry&) const noexcept;
    Pulse createPulse (const ImageSourceEntry&, float distance) const noexcept;
    const BandValues& getAbsorption (size_t wall) const noexcept;

    static constexpr Pulse directPulse { 1.0f, 0.0f, -1.0f };

    RoomParameters room;
    std::array<Pulse, numOctaveBands> bandPulses {}; ///< The direct pulse, as each band passes it.
    std::array<BandValues, numRoomWalls> reflectionDecibels {};
};
