#include "processor/dsp/EqSection.h"

#include "core/StereoLaws.h"

#include <juce_dsp/juce_dsp.h>

namespace
{
constexpr float lowestAudibleHz = 20.0f;
constexpr float highestAudibleHz = 20000.0f;
} // namespace

float EqSection::ChannelState::process (float sample, const Coefficients& c) noexcept
{
    const auto output = c.b0 * sample + z1;
    z1 = c.b1 * sample + z2 - c.a1 * output;
    z2 = c.b2 * sample - c.a2 * output;
    return (float) output;
}

void EqSection::prepare (double newSampleRate) noexcept
{
    sampleRate = newSampleRate;

    for (auto* smoother : { &frequency, &quality, &gain, &wetShare })
        smoother->reset (sampleRate);

    setTargets (frequency.getTarget(), quality.getTarget(), gain.getTarget());
    snapToTargets();
    reset();
}

void EqSection::setTargets (float hertz, float q, float gainDb) noexcept
{
    const auto lowest = type == Type::highPass ? 1.0f : lowestAudibleHz;
    const auto highest = std::min (highestAudibleHz, (float) (sampleRate - 1.0) * 0.5f);

    frequency.setTarget (std::min (std::max (hertz, lowest), highest));
    quality.setTarget (std::clamp (q, 0.1f, 10.0f));
    gain.setTarget (std::clamp (gainDb, -24.0f, 24.0f));
    wetShare.setTarget (isNeutral() ? 0.0f : 1.0f);
}

bool EqSection::isNeutral() const noexcept
{
    switch (type)
    {
        case Type::highPass: return frequency.getTarget() <= lowestAudibleHz;
        case Type::lowPass: return frequency.getTarget() >= highestAudibleHz;
        case Type::peak: break;
    }

    return gain.getTarget() == 0.0f;
}

void EqSection::snapToTargets() noexcept
{
    for (auto* smoother : { &frequency, &quality, &gain, &wetShare })
        smoother->snapToTarget();

    phasor.forget();

    if (! isNeutral())
        updateCoefficients();
}

void EqSection::updateCoefficients() noexcept
{
    using Design = juce::dsp::IIR::ArrayCoefficients<double>;

    const double hertz = frequency.getNextValue();
    const double q = quality.getNextValue();

    if (type == Type::peak)
    {
        coefficients = designPeak (hertz, q, gain.getNextValue());
        return;
    }

    const auto [b0, b1, b2, a0, a1, a2] = type == Type::highPass ? Design::makeHighPass (sampleRate, hertz, q)
                                                                 : Design::makeLowPass (sampleRate, hertz, q);

    const auto scale = 1.0 / a0;
    coefficients = { b0 * scale, b1 * scale, b2 * scale, a1 * scale, a2 * scale };
}

/** JUCE's peak filter, but for the square root of its gain, which is kept while only the frequency or Q glides, and
    over its a0 at the cost of one division, as a glide works it out at every sample.
*/
EqSection::Coefficients EqSection::designPeak (double hertz, double q, float gainDb) noexcept
{
    if (gainDb != amplitudeDb)
    {
        amplitudeDb = gainDb;
        amplitude = std::max (0.0, std::sqrt (juce::Decibels::decibelsToGain ((double) gainDb)));
    }

    phasor.turnTo ((2 * juce::MathConstants<double>::pi * std::max (hertz, 2.0)) / sampleRate);

    // With alpha = sin / 2q, a0 = 1 + alpha / A = (2qA + sin) / 2qA, and each coefficient's 2qA cancels.
    const auto sine = phasor.getSine();
    const auto twoQA = 2 * q * amplitude;
    const auto overSum = 1.0 / (twoQA + sine);
    const auto sineTimesASquared = sine * amplitude * amplitude;
    const auto feedback = -2 * phasor.getCosine() * twoQA * overSum;

    return { (twoQA + sineTimesASquared) * overSum, feedback, (twoQA - sineTimesASquared) * overSum, feedback,
             (twoQA - sine) * overSum };
}

void EqSection::process (StereoBlock block) noexcept
{
    size_t i = 0;

    for (; i < block.size() && (wetShare.isRamping() || (isGliding() && ! isNeutral())); ++i)
    {
        updateCoefficients();

        const auto share = wetShare.getNextValue();
        block.left[i] = vortan::blend (block.left[i], state[0].process (block.left[i], coefficients), share);
        block.right[i] = vortan::blend (block.right[i], state[1].process (block.right[i], coefficients), share);
    }

    if (isNeutral() && ! wetShare.isRamping())
    {
        snapToTargets();
        reset();
        return;
    }

    // Local copies stay in registers, which the members cannot while the samples might alias them.
    const auto settled = coefficients;
    auto [left, right] = state;

    for (; i < block.size(); ++i)
    {
        block.left[i] = left.process (block.left[i], settled);
        block.right[i] = right.process (block.right[i], settled);
    }

    state = { left, right };
}
