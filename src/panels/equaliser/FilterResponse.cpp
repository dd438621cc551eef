/*
 * Evaluates a biquad's transfer function at single frequencies, so that its curve can be drawn
 * without filtering any audio.
 */
#include "panels/equaliser/FilterResponse.h"

FilterResponse::FilterResponse (const Terms& numeratorTerms, const Terms& denominatorTerms)
    : numerator (numeratorTerms), denominator (denominatorTerms)
{}

void FilterResponse::setFromIIRCoefficients (const juce::IIRCoefficients& design)
{
    const auto& [b0, b1, b2, a1, a2] = design.coefficients;
    numerator = { b0, b1, b2 };
    // The design holds five factors, already divided by a0, so the leading 1 is put back here.
    denominator = { 1.0, a1, a2 };
}

std::complex<double> FilterResponse::getResponse (double frequency) const
{
    // This is z^-1 on the unit circle: 1 at 0 Hz, and -1 at half the sample rate.
    const auto delay = std::polar (1.0, -juce::MathConstants<double>::twoPi * frequency / curveSampleRate);
    const auto evaluate = [delay] (const Terms& terms) { return terms[0] + delay * (terms[1] + delay * terms[2]); };
    return evaluate (numerator) / evaluate (denominator);
}

double FilterResponse::getMagnitudeDb (double frequency) const
{
    return juce::Decibels::gainToDecibels (std::abs (getResponse (frequency)));
}
