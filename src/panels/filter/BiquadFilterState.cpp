#include "panels/filter/BiquadFilterState.h"

#include "panels/equaliser/ResponsePlot.h"

#include <algorithm>
#include <array>

namespace
{
constexpr float minCutoff = 1.0f;
constexpr float maxCutoff = 22000.0f;
constexpr double qAtFullResonance = 10.0;

/** More than the true 2, so that the slope still looks steeper on the doubled scale of the four-pole picture. */
constexpr double fourPoleSteepness = 2.5;
} // namespace

void BiquadFilterState::setCutoff (float frequency)
{
    coefficients.cutoff = std::clamp (frequency, minCutoff, maxCutoff) / curveSampleRate;
}

void BiquadFilterState::setResonance (float resonance)
{
    coefficients.q = resonance * qAtFullResonance;
}

void BiquadFilterState::setFilterType (int index)
{
    using enum BiquadCoefficients::Type;
    constexpr std::array types { lowPass, highPass, bandPass, notch };

    if (juce::isPositiveAndBelow (index, 2 * types.size()))
        coefficients.type = types[(std::size_t) index / 2];

    fourPole = index % 2 != 0;
}

double BiquadFilterState::getMagnitudeDb (double plotFrequency) const
{
    const auto frequency = plotFrequency / ResponsePlot::maxFrequency * curveSampleRate / 2.0;
    return coefficients.calculate().getMagnitudeDb (frequency) * (fourPole ? fourPoleSteepness : 1.0);
}
