#pragma once

#include <array>
#include <cstddef>

inline constexpr std::size_t numOctaveBands = 8;

/** One value for each octave band, from the lowest up. */
using BandValues = std::array<float, numOctaveBands>;

inline constexpr BandValues octaveBandCentresHz { 62.5f, 125.0f, 250.0f, 500.0f, 1000.0f, 2000.0f, 4000.0f, 8000.0f };

struct RoomMaterial
{
    const char* name;
    BandValues absorption; ///< The fraction of the energy that one reflection loses.
};

/** Stored rooms name their materials by index, so the order is fixed. */
inline constexpr auto roomMaterials = std::to_array<RoomMaterial> ({
    { "Concrete", { 0.02f, 0.02f, 0.03f, 0.03f, 0.03f, 0.04f, 0.07f, 0.07f } },
    { "Plywood", { 0.42f, 0.42f, 0.21f, 0.10f, 0.08f, 0.06f, 0.06f, 0.06f } },
    { "Wooden Panels", { 0.18f, 0.18f, 0.12f, 0.10f, 0.09f, 0.08f, 0.07f, 0.07f } },
    { "Hardwood", { 0.14f, 0.14f, 0.10f, 0.06f, 0.08f, 0.10f, 0.10f, 0.10f } },
    { "Rough Brick", { 0.03f, 0.03f, 0.03f, 0.03f, 0.04f, 0.05f, 0.07f, 0.07f } },
    { "Smooth Brick", { 0.08f, 0.08f, 0.09f, 0.12f, 0.16f, 0.22f, 0.24f, 0.24f } },
    { "Thick Carpet", { 0.10f, 0.10f, 0.40f, 0.62f, 0.70f, 0.63f, 0.88f, 0.88f } },
    { "Thin Carpet", { 0.02f, 0.02f, 0.04f, 0.08f, 0.20f, 0.35f, 0.40f, 0.40f } },
    { "Heavy Curtains", { 0.36f, 0.36f, 0.26f, 0.51f, 0.45f, 0.62f, 0.76f, 0.76f } },
    { "Light Curtains", { 0.05f, 0.05f, 0.06f, 0.39f, 0.63f, 0.70f, 0.73f, 0.73f } },
    { "Drywall", { 0.15f, 0.15f, 0.10f, 0.06f, 0.04f, 0.04f, 0.05f, 0.05f } },
});
