#include "synthesis/generator/IRGeneratorSnapshot.h"

#include <algorithm>
#include <cmath>

namespace
{
double holdToRange (GeneratorValue which, double value) noexcept
{
    if (which == GeneratorValue::seed)
        return std::clamp (std::trunc (value), 0.0, double { IRGeneratorSnapshot::maxSeed });

    if (which >= GeneratorValue::stereo)
        return std::abs (value) > 0.0 ? 1.0 : 0.0;

    // A parameter holds a float, and must read back exactly what is stored for it.
    return static_cast<float> (std::clamp (value, 0.0, 1.0));
}
} // namespace

void IRGeneratorSnapshot::set (GeneratorValue which, double value) noexcept
{
    const auto index = static_cast<std::size_t> (which);
    values[index] = std::isfinite (value) ? holdToRange (which, value) : defaults[index];
}
