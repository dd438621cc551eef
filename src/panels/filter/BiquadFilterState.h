#pragma once

#include "panels/filter/BiquadCoefficients.h"

/** The filter that a FilterBox pictures, set in the terms of the filter parameters. */
class BiquadFilterState
{
public:
    /** In Hz; pictured within 1 Hz to 22 kHz. */
    void setCutoff (float frequency);

    /** 0 to 1. */
    void setResonance (float resonance);

    /** Low-pass, high-pass, band-pass and notch, each with two poles and then with four. */
    void setFilterType (int index);

    bool isFourPole() const { return fourPole; }

    /** The level to draw at a frequency of the plot, whose upper end stands for the Nyquist frequency. */
    double getMagnitudeDb (double plotFrequency) const;

    bool operator== (const BiquadFilterState&) const = default;

private:
    BiquadCoefficients coefficients;
    bool fourPole = false;
};
