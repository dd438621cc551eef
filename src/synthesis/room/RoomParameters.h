#pragma once

#include <array>
#include <cstddef>

/** The axes of the room are x, y and z, in this order. */
inline constexpr std::size_t numRoomAxes = 3;

/** Wall 2a stands at the positive end of axis a and wall 2a + 1 at its negative end. */
inline constexpr std::size_t numRoomWalls = 2 * numRoomAxes;

/** A position or a size, in metres. */
using RoomVector = std::array<float, numRoomAxes>;

/** A rectangular room centred on the origin, as one render sees it. Every value is within its range. */
struct RoomParameters
{
    RoomVector listener {};
    RoomVector source {};
    RoomVector size {};
    std::array<int, numRoomWalls> wallMaterials {}; ///< Indices into roomMaterials.
    int reflectionDepth = 0;                        ///< The highest order of the early reflections.
    bool lateReflections = false;
    bool spatialMode = false; ///< Stereo if true, mono otherwise.
    double sampleRate = 44100.0;
};
