/*
 * Turns the slot filter's settings into the design of one biquad and reads the curve's gain from
 * it. The coefficients are calculated anew for each request, so the setters can be called in any
 * order.
 */
#include "panels/filter/BiquadFilterState.h"

#include "engine/IRFilterState.h"
#include "processor/parameters/Units.h"

#include <algorithm>
#include <array>

namespace
{
constexpr float minCutoff = 1.0f;
constexpr float maxCutoff = 22000.0f;
} // namespace

void BiquadFilterState::setCutoff (float frequency)
{
    coefficients.cutoff = std::clamp (frequency, minCutoff, maxCutoff) / curveSampleRate;
}

void BiquadFilterState::setResonance (float resonance)
{
    const auto damping = IRFilterState::dampingFor (std::clamp (resonance, 0.0f, units::highestResonance));
    coefficients.q = 1.0 / damping;
}

void BiquadFilterState::setFilterType (int index)
{
    using enum BiquadCoefficients::Type;
    constexpr std::array types { lowPass, highPass, bandPass, notch };

    // Each type takes two neighbouring places in the list: index 5 gives types[2], the band-pass,
    // and being odd it also sets fourPole.
    if (juce::isPositiveAndBelow (index, 2 * types.size()))
        coefficients.type = types[(std::size_t) index / 2];

    fourPole = index % 2 != 0;
}

double BiquadFilterState::getMagnitudeDb (double frequency) const
{
    // The four-pole types are two equal stages in series.
    return coefficients.calculate().getMagnitudeDb (frequency) * (fourPole ? 2.0 : 1.0);
}
