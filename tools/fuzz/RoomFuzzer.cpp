/*
 * Parses arbitrary text into room parameters, sets them on a simulator and checks what it reports.
 */
#include "Fuzzer.h"

#include "synthesis/room/BackgroundProcess.h"

std::vector<juce::MemoryBlock> createSeeds()
{
    return { toBytes (createDefaultRoomParameters().toXmlString()) };
}

void fuzz (std::span<const uint8_t> input)
{
    BackgroundProcess simulator;
    simulator.setParameters (parseRoomTree (toText (input)));

    for (auto key = RoomKey::roomX; key <= RoomKey::spatialMode; key = key + 1)
        require (getRoomValueRange (key).clipValue (simulator.getValue (key)) == simulator.getValue (key));

    const auto room = simulator.getRoom();

    // Positions count from the room's centre, so along an axis of size 6 both must lie from -3 to
    // 3.
    for (size_t axis = 0; axis < numRoomAxes; ++axis)
        require (std::max (std::abs (room.source[axis]), std::abs (room.listener[axis])) <= room.size[axis] / 2.0f);
}
