/*
 * Checks calculated filter responses in two ways: against the gain measured from the ringing of a
 * real JUCE filter with the same coefficients, and against known gains at 0 Hz, the cutoff and
 * Nyquist. Cutoffs outside the band are tried last.
 */
#include "panels/filter/BiquadCoefficients.h"
#include "support/Signals.h"
#include "support/Test.h"

TEST (FilterResponse, MatchesWhatTheFilterDoesToASignal)
{
    for (const auto& design : { juce::IIRCoefficients::makeHighPass (curveSampleRate, 400.0, 3.0),
                                juce::IIRCoefficients::makeLowPass (curveSampleRate, 5000.0, 0.5),
                                juce::IIRCoefficients::makePeakFilter (curveSampleRate, 1000.0, 2.0, 0.25f) })
    {
        auto ringing = test::impulse (1, 8192);
        juce::IIRFilter filter;
        filter.setCoefficients (design);
        filter.processSamples (ringing.getWritePointer (0), ringing.getNumSamples());

        FilterResponse response;
        // Before it gets coefficients, a response lets everything through unchanged.
        EXPECT_EQ (response.getResponse (123.0), 1.0);
        response.setFromIIRCoefficients (design);

        for (const auto hertz : { 100.0, 400.0, 1000.0, 5000.0, 15000.0 })
        {
            const auto measured = test::gainAt (test::channelOf (ringing, 0), hertz, curveSampleRate);
            EXPECT_NEAR (response.getMagnitudeDb (hertz), 20.0 * std::log10 (measured), 0.02) << hertz;
        }
    }
}

TEST (BiquadCoefficients, HasTheTextbookGainsAtZeroTheCutoffAndNyquist)
{
    using enum BiquadCoefficients::Type;
    // Zero gain has no finite level in decibels, so the response reports -100.
    constexpr auto none = -100.0;

    const struct
    {
        BiquadCoefficients::Type type;
        double q;
        std::array<double, 3> expectedDb;
    } cases[] = {
        { lowPass, 2.0, { 0.0, 6.021, none } },  { lowPass, 50.0, { 0.0, 27.959, none } },
        { highPass, 0.0, { none, -20.0, 0.0 } }, { bandPass, 4.0, { none, 0.0, none } },
        { notch, 4.0, { 0.0, none, 0.0 } },
    };

    // Fractions of the sample rate, where 0.5 is Nyquist.
    constexpr std::array frequencies { 0.0, 0.1, 0.5 };

    for (const auto& c : cases)
    {
        const auto response = BiquadCoefficients { c.type, frequencies[1], c.q }.calculate();

        for (std::size_t i = 0; i < frequencies.size(); ++i)
            EXPECT_NEAR (response.getMagnitudeDb (frequencies[i] * curveSampleRate), c.expectedDb[i], 0.01)
                << "case " << &c - cases << ", point " << i;
    }
}

TEST (BiquadCoefficients, KeepsACutoffBeyondTheBandAtItsEdge)
{
    EXPECT_NEAR (BiquadCoefficients { .cutoff = 0.9 }.calculate().getMagnitudeDb (10000.0), 0.0, 0.01);
    // A negative cutoff closes the filter instead of upsetting its coefficients.
    EXPECT_EQ (BiquadCoefficients { .cutoff = -0.1 }.calculate().getMagnitudeDb (100.0), -100.0);
}
