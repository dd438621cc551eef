#pragma once

#include "synthesis/room/RoomParameters.h"

#include <juce_data_structures/juce_data_structures.h>

/*  The room tree is the stored form of a room: a tree of type "params" with one child for each value, which holds it
    in its property "value".
*/

/** The children of the room tree, in their order. */
enum class RoomKey
{
    roomX,
    roomY,
    roomZ,
    listenerX,
    listenerY,
    listenerZ,
    sourceX,
    sourceY,
    sourceZ,
    wall1,
    wall2,
    wall3,
    wall4,
    wall5,
    wall6,
    reflectionDepth,
    sampleRate,
    lateReflections,
    spatialMode
};

/** Steps from the first key of a group to that of another axis or wall. */
constexpr RoomKey operator+ (RoomKey first, std::size_t steps) noexcept
{
    return static_cast<RoomKey> (static_cast<std::size_t> (first) + steps);
}

/** A complete tree that describes the built-in default room. */
juce::ValueTree createDefaultRoomParameters();

juce::Range<double> getRoomValueRange (RoomKey);

/** Reads one value of a complete tree. A switch is 0 or 1. */
double getRoomValue (const juce::ValueTree& room, RoomKey);

/** Writes one value of a complete tree, held to its range; one that is not finite becomes the default. */
void setRoomValue (juce::ValueTree& room, RoomKey, double value);

/** The unchecked tree in a stored room's XML text; an invalid one when the text is not XML. */
juce::ValueTree parseRoomTree (const juce::String& text);

/** Takes the values that an unchecked tree has into a complete one, and ignores everything else about it. */
void readParameterValues (const juce::ValueTree& stored, juce::ValueTree& room);

/** The room that a complete tree describes, with the source and the listener moved inside its walls. */
RoomParameters readRoomParameters (const juce::ValueTree& room);
