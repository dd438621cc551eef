#pragma once

#include <array>
#include <cstddef>

/** The IR generator's controls. States and presets store them by position, so the order is fixed. */
enum class GeneratorValue
{
    erLength,
    erGain,
    erDensity,
    erGap,
    erFadeOut,
    erFadeOutCurve,
    tailLength,
    tailGain,
    tailDensity,
    tailFadeIn,
    tailFadeInCurve,
    tailFadeOut,
    tailFadeOutCurve,
    topCut,
    bassCut,
    roomEq,
    tailFilterSweep,
    tailFreqStart,
    tailFreqEnd,
    tailResonance,
    tailFilterType,
    stereo,
    seed,
    loadInIr1,
    loadInIr2,
    autoGenerate
};

/** The positions of all the IR generator's controls; a new snapshot holds the defaults.

    Knobs and boxes are normalised to 0..1, switches are 0 or 1, and the seed is a whole number. The values are
    doubles because a float cannot hold every seed of eight digits.
*/
class IRGeneratorSnapshot
{
public:
    static constexpr int size = static_cast<int> (GeneratorValue::autoGenerate) + 1;
    static constexpr int maxSeed = 99'999'999;

    double get (GeneratorValue which) const noexcept { return values[static_cast<std::size_t> (which)]; }
    double get (int index) const noexcept { return get (static_cast<GeneratorValue> (index)); }
    bool isOn (GeneratorValue which) const noexcept { return get (which) >= 0.5; }

    /** Takes any number, so that stored values need no check: each is held to its range, and one that is not finite
        becomes the default.
    */
    void set (GeneratorValue which, double value) noexcept;
    void set (int index, double value) noexcept { set (static_cast<GeneratorValue> (index), value); }

    bool operator== (const IRGeneratorSnapshot&) const = default;

private:
    static constexpr std::array<double, size> defaults {
        0.1f,  1.0f,  0.5f,  0.5f,  0.5f, 0.5f,       // early reflections
        0.34f, 0.7f,  1.0f,  0.0f,  0.5f, 0.0f, 0.5f, // tail
        1.0f,  0.0f,  1.0f,                           // equalisation
        1.0f,  1.0f,  0.88f, 0.15f, 0.0f,             // filter sweep
        1.0f,  42.0f, 1.0f,  0.0f,  0.0f              // options
    };

    std::array<double, size> values = defaults;
};
