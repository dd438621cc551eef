#pragma once

namespace vortan
{
/** The slot's filter, when it works on the response itself. */
struct ResponseFilter
{
    bool on = false;
    int type = 0;            ///< The filter-type choice, 0 to 7.
    float cutoff = 20000.0f; ///< Hz.
    float resonance = 0.0f;  ///< 0 to 0.98.

    bool operator== (const ResponseFilter&) const = default;
};

/** Everything that turns a loaded response into the one that is heard. The defaults leave it as it is. */
struct ShapingParameters
{
    float gain = 1.0f;  ///< Linear.
    float pitch = 0.5f; ///< 0 is 36 semitones down; from 0.875 on it is 27 semitones up.
    float start = 0.0f; ///< Fraction of the loaded length.
    float end = 1.0f;   ///< Fraction of the loaded length.

    // As in FadeParameters.
    float fadeIn = 0.0f;
    float fadeInCurve = 0.5f;
    float fadeOut = 1.0f;
    float fadeOutCurve = 0.5f;

    bool reverse = false;
    bool phaseInvert = false;
    ResponseFilter filter;

    bool operator== (const ShapingParameters&) const = default;

    /** Brings every value into its range and drops the settings of a filter that is off, so that two results are
        equal when they sound the same. A value that is not finite becomes its default.
    */
    ShapingParameters sanitised() const noexcept;
};
} // namespace vortan
