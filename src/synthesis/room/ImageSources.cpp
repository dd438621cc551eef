/*
 * Lists the mirrored rooms whose images a render adds up, and works out from an image's offsets
 * how often its path strikes each wall.
 */
#include "synthesis/room/ImageSources.h"

#include <algorithm>
#include <cstdlib>

namespace
{
/** The largest offset on each axis. */
std::array<int, numRoomAxes> getOffsetLimits (int depth) noexcept
{
    if (depth < 3)
        return { depth, depth, depth };

    // The three limits add up to the depth: 10 gives 3, 3 and 4.
    return { depth / 3, (depth + 1) / 3, (depth + 2) / 3 };
}
} // namespace

std::vector<ImageSourceEntry> enumerateImageSources (int reflectionDepth)
{
    // A negative depth counts as 0, which leaves the direct sound alone.
    const auto depth = std::max (0, reflectionDepth);
    const auto [limitX, limitY, limitZ] = getOffsetLimits (depth);

    std::vector<ImageSourceEntry> entries;

    for (int x = -limitX; x <= limitX; ++x)
        for (int y = -limitY; y <= limitY; ++y)
            for (int z = -limitZ; z <= limitZ; ++z)
                if (const auto order = std::abs (x) + std::abs (y) + std::abs (z); order <= depth)
                    entries.push_back ({ order, { x, y, z } });

    // Images of equal order keep the sequence of the loops, so the list is the same on each call.
    std::ranges::stable_sort (entries, {}, &ImageSourceEntry::order);
    return entries;
}

std::array<int, numRoomWalls> countWallHits (const ImageSourceEntry& image) noexcept
{
    std::array<int, numRoomWalls> hits {};

    for (std::size_t axis = 0; axis < numRoomAxes; ++axis)
    {
        // The path alternates between the two walls, and an odd hit falls to the wall on the image's side.
        const auto offset = image.offset[axis];
        const auto total = std::abs (offset);

        // An offset of 3 gives the positive wall 2 hits and the negative wall 1; an offset of -3
        // gives 1 and 2.
        hits[2 * axis] = (offset > 0 ? total + 1 : total) / 2;
        hits[2 * axis + 1] = total - hits[2 * axis];
    }

    return hits;
}
