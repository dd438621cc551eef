/*
 * Builds the early part of a room's impulse response by adding one short pulse for each image
 * source, and estimates how long each octave band rings. The constructor does the costly work
 * once: it passes the direct pulse through each band and tabulates what each wall takes away.
 * computeEarlyResponse() then locates each image twice, first to size the buffer and then to place
 * its pulse, which createPulse() puts together from the prepared bands. After construction the
 * state is only read.
 */
#include "synthesis/room/RoomSimulation.h"

#include "synthesis/room/BandSplitter.h"

namespace
{
constexpr double speedOfSound = 343.0;   // m/s
constexpr float sabineConstant = 0.161f; // s/m

/** What the air leaves of one band's amplitude over a distance. */
float getAirGain (size_t band, float metres) noexcept
{
    constexpr double viscousLoss = 0.0000362, airDensity = 1.225;

    const double hertz = octaveBandCentresHz[band];
    const auto lossPerMetre = hertz * hertz * viscousLoss / (speedOfSound * speedOfSound * airDensity);
    // The loss is linear, so without the floor a distant pulse would turn negative. At 8 kHz it is
    // about 0.016 per metre, and nothing is left beyond some 62 m.
    return std::max (0.0f, 1.0f - metres * static_cast<float> (lossPerMetre));
}

/** Falls with distance from unity at half a metre, by 60 dB at the most. */
float getDistanceGain (float metres) noexcept
{
    constexpr float nearest = 0.5f, farthest = 500.0f;
    // The lower bound also prevents a division by zero when the listener is at the source. At 10 m
    // the gain is 0.05.
    return nearest / std::clamp (metres, nearest, farthest);
}

/** An odd number of reflections turns an axis round, or a pulse upside down. */
float getParitySign (int reflections) noexcept
{
    return reflections % 2 == 0 ? 1.0f : -1.0f;
}
} // namespace

RoomSimulation::RoomSimulation (const RoomParameters& roomToSimulate) : room (roomToSimulate)
{
    // One splitter can serve every band, because each band has filters of its own and meets them
    // once here.
    BandSplitter splitter (room.sampleRate);

    for (size_t band = 0; band < numOctaveBands; ++band)
    {
        bandPulses[band] = directPulse;
        splitter.processBand (bandPulses[band], band);

        for (size_t wall = 0; wall < numRoomWalls; ++wall)
            reflectionDecibels[wall][band] = juce::Decibels::gainToDecibels (1.0f - getAbsorption (wall)[band]);
    }
}

juce::AudioBuffer<float> RoomSimulation::computeEarlyResponse() const
{
    const auto images = enumerateImageSources (room.reflectionDepth);
    auto longestDelay = 0;

    for (const auto& image : images)
        longestDelay = std::max (longestDelay, locate (image).delay);

    // The extra length lets a pulse that starts at the longest delay fit whole.
    juce::AudioBuffer<float> response (room.spatialMode ? 2 : 1, longestDelay + pulseLength + 1);
    response.clear();

    for (const auto& image : images)
    {
        const auto [distance, towardsRight, delay] = locate (image);
        const auto pulse = createPulse (image, distance);
        const auto gain = getDistanceGain (distance);

        // A pulse from close by is no longer than its delay.
        const auto length = delay > 0 ? std::min (delay, pulseLength) : pulseLength;

        response.addFrom (0, delay, pulse.data(), length, gain);

        if (room.spatialMode)
            response.addFrom (1, delay, pulse.data(), length, gain * towardsRight);
    }

    return response;
}

BandValues RoomSimulation::computeDecayTimes() const noexcept
{
    const auto [x, y, z] = room.size;
    // Walls 2a and 2a + 1 stand across axis a, so their area is the product of the other two
    // sides. That is why wall / 2 finds it below.
    const RoomVector wallAreas { y * z, x * z, x * y };

    BandValues seconds {};

    for (size_t band = 0; band < numOctaveBands; ++band)
    {
        auto absorbingArea = 0.0f;

        for (size_t wall = 0; wall < numRoomWalls; ++wall)
            absorbingArea += getAbsorption (wall)[band] * wallAreas[wall / 2];

        // A cube of 10 m whose walls all absorb 0.1 has an absorbing area of 60 square metres and
        // rings for about 2.7 s. No material absorbs 0 in any band, so the divisor is positive for
        // a room that has a size.
        seconds[band] = x * y * z / absorbingArea * sabineConstant;
    }

    return seconds;
}

RoomSimulation::Arrival RoomSimulation::locate (const ImageSourceEntry& image) const noexcept
{
    RoomVector fromListener {};

    // Odd offsets mirror the source. In a room 10 m long with the source at 2, offset 1 puts the
    // image at 10 - 2 = 8, its reflection in the wall at 5.
    for (size_t axis = 0; axis < numRoomAxes; ++axis)
        fromListener[axis] = static_cast<float> (image.offset[axis]) * room.size[axis]
                             + getParitySign (image.offset[axis]) * room.source[axis] - room.listener[axis];

    const auto [x, y, z] = fromListener;
    const auto distance = std::sqrt (x * x + y * y + z * z);

    // The image lies in the direction from which its sound arrives.
    return { .distance = distance,
             .towardsRight = distance > 0.0f ? z / distance : 0.0f,
             .delay = static_cast<int> (distance * (room.sampleRate / speedOfSound)) };
}

RoomSimulation::Pulse RoomSimulation::createPulse (const ImageSourceEntry& image, float distance) const noexcept
{
    // The direct sound meets no wall, so it skips the bands and keeps the plain pulse. The caller
    // applies the distance gain to it as to the others.
    if (image.order == 0)
        return directPulse;

    const auto hits = countWallHits (image);
    Pulse pulse {};

    for (size_t band = 0; band < numOctaveBands; ++band)
    {
        auto decibels = 0.0f;

        // Decibels let the losses of successive hits add up. A path that reaches -100 dB in a band
        // gets nothing from it, since decibelsToGain() returns 0 from there down.
        for (size_t wall = 0; wall < numRoomWalls; ++wall)
            decibels += static_cast<float> (hits[wall]) * reflectionDecibels[wall][band];

        const auto gain =
            getParitySign (image.order) * juce::Decibels::decibelsToGain (decibels) * getAirGain (band, distance);

        juce::FloatVectorOperations::addWithMultiply (pulse.data(), bandPulses[band].data(), gain, pulseLength);
    }

    return pulse;
}

const BandValues& RoomSimulation::getAbsorption (size_t wall) const noexcept
{
    // The index is not checked here, so the room must hold valid ones; writeValue() in
    // RoomTree.cpp clamps them.
    return roomMaterials[static_cast<size_t> (room.wallMaterials[wall])].absorption;
}
