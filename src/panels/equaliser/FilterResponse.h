#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <array>
#include <complex>

/** The rate at which every filter curve is designed, whatever the host's: the curves are pictures only. */
inline constexpr double curveSampleRate = 44100.0;

/** The transfer function of one biquad, for drawing. Starts as a pass-through. */
class FilterResponse
{
public:
    /** The factors of z^0, z^-1 and z^-2. */
    using Terms = std::array<double, 3>;

    FilterResponse() = default;
    FilterResponse (const Terms& numeratorTerms, const Terms& denominatorTerms);

    void setFromIIRCoefficients (const juce::IIRCoefficients&);

    /** The complex gain at a frequency in Hz, for a filter running at curveSampleRate. */
    std::complex<double> getResponse (double frequency) const;

    /** The magnitude at a frequency in Hz; never below -100 dB. */
    double getMagnitudeDb (double frequency) const;

private:
    Terms numerator { 1.0, 0.0, 0.0 };
    Terms denominator { 1.0, 0.0, 0.0 };
};
