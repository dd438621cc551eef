#pragma once

#include "synthesis/room/RoomParameters.h"

#include <vector>

/** A mirror image of the sound source, which stands for one path from the source to the listener. */
struct ImageSourceEntry
{
    int order = 0;                          ///< How often the path is reflected.
    std::array<int, numRoomAxes> offset {}; ///< The mirrored room that holds the image, in room lengths.
};

/** The image sources of one render, by ascending order; the direct sound is the first.

    Up to depth 2 these are all the images of that order or less. Above it they fill a box of mirrored rooms whose
    corners have the given order, which keeps their number at 40,425 for depth 50.
*/
std::vector<ImageSourceEntry> enumerateImageSources (int reflectionDepth);

/** How often the path of an image meets each wall. */
std::array<int, numRoomWalls> countWallHits (const ImageSourceEntry&) noexcept;
