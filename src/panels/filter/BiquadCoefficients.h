#pragma once

#include "panels/equaliser/FilterResponse.h"

/** The design of one biquad, for drawing. */
struct BiquadCoefficients
{
    enum class Type
    {
        lowPass,
        highPass,
        bandPass,
        notch
    };

    Type type = Type::lowPass;
    double cutoff = 0.4999; ///< A fraction of the sample rate; designed just inside 0 to 0.5.
    double q = 0.707;       ///< Designed within 0.1 to 25.

    FilterResponse calculate() const;

    bool operator== (const BiquadCoefficients&) const = default;
};
