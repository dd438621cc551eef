#pragma once

#include "panels/filter/BiquadCoefficients.h"

/** The filter that a FilterBox pictures, set as the slot's filter is: the same design, drawn at curveSampleRate. */
class BiquadFilterState
{
public:
    /** In Hz; pictured within 1 Hz to 22 kHz. */
    void setCutoff (float frequency);

    /** The resonance that the filter runs at, from 0 to 0.98 (not the parameter's normalised value). */
    void setResonance (float resonance);

    /** Low-pass, high-pass, band-pass and notch, each with two poles and then with four. */
    void setFilterType (int index);

    /** The filter's gain at a frequency in Hz. */
    double getMagnitudeDb (double frequency) const;

    bool operator== (const BiquadFilterState&) const = default;

private:
    BiquadCoefficients coefficients;
    bool fourPole = false;
};
