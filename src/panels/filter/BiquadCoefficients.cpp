#include "panels/filter/BiquadCoefficients.h"

#include <numbers>

namespace
{
/** An analogue filter with its cutoff at 1 rad/s: the factors of s^2, s and 1 above and below the line. */
struct Prototype
{
    FilterResponse::Terms numerator, denominator;
};

Prototype makePrototype (BiquadCoefficients::Type type, double q, double gainDb)
{
    const FilterResponse::Terms resonator { 1.0, 1.0 / q, 1.0 };
    const FilterResponse::Terms butterworth { 1.0, std::numbers::sqrt2, 1.0 };
    const auto boost = juce::Decibels::decibelsToGain (std::abs (gainDb));

    // A cut is the inverse of the boost of the same size.
    const auto boostOrCut = [gainDb] (const FilterResponse::Terms& boosted, const FilterResponse::Terms& plain) {
        return gainDb >= 0.0 ? Prototype { boosted, plain } : Prototype { plain, boosted };
    };

    using enum BiquadCoefficients::Type;

    switch (type)
    {
        case lowPass: return { { 0.0, 0.0, 1.0 }, resonator };
        case highPass: return { { 1.0, 0.0, 0.0 }, resonator };
        case bandPass: return { { 0.0, 1.0 / q, 0.0 }, resonator };
        case notch: return { { 1.0, 0.0, 1.0 }, resonator };
        case peak: return boostOrCut ({ 1.0, boost / q, 1.0 }, resonator);
        case lowShelf: return boostOrCut ({ 1.0, std::sqrt (2.0 * boost), boost }, butterworth);
        case highShelf: return boostOrCut ({ boost, std::sqrt (2.0 * boost), 1.0 }, butterworth);
    }

    return { resonator, resonator };
}

/** The bilinear transform of one polynomial, with k the pre-warped cutoff. */
FilterResponse::Terms digitise (const FilterResponse::Terms& analogue, double k)
{
    const auto second = analogue[0];
    const auto first = analogue[1] * k;
    const auto constant = analogue[2] * k * k;
    return { second + first + constant, 2.0 * (constant - second), second - first + constant };
}
} // namespace

FilterResponse BiquadCoefficients::calculate() const
{
    const auto prototype = makePrototype (type, std::clamp (q, 0.1, 10.0), gainDb);
    const auto k = std::tan (std::numbers::pi * std::clamp (cutoff, 4.0e-8, 0.49999999));
    return { digitise (prototype.numerator, k), digitise (prototype.denominator, k) };
}
