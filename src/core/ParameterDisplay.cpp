/*
 * Builds the ranges and text conversions that make up a parameter's display. forType pairs a range
 * with a writer and a reader and joins them through makeDisplay, while custom fills in the
 * conversions that its caller left empty. The writers take plain values, and the readers get their
 * number from leadingNumber before they undo a unit, a sign or a letter. The two functions inside
 * a curved range must stay inverse to each other, or a value would shift on its way through the
 * normalised form.
 */
#include "core/ParameterDisplay.h"

#include "core/Interpolation.h"

#include <juce_audio_basics/juce_audio_basics.h>

namespace vortan
{
namespace
{
using juce::String;
using Range = juce::NormalisableRange<float>;

// A higher exponent gives the low end more of the travel: from 20 to 20000 with exponent 4, the
// middle gives 20 + 19980 * 0.0625 = 1268.75. The ends must differ, since the way back divides by
// their distance.
Range powerRange (float start, float end, double exponent)
{
    return { start, end,
             [exponent] (float s, float e, float v)
             { return (float) (s + (double) (e - s) * std::pow (v, (float) exponent)); },
             [exponent] (float s, float e, float x)
             { return (float) std::pow ((double) (x - s) / (e - s), 1.0 / exponent); } };
}

/** A square law up to unity gain, which lies at the centre when the range goes beyond it, and linear above. */
Range gainRange (float start, float end)
{
    // A range that starts at unity or above has no part for the square law.
    if (start >= 1.0f)
        return logarithmicRange (start, end);

    if (end <= 1.0f)
        return { start, end, [] (float s, float e, float v) { return juce::square (linearInterpolate (v, s, e)); },
                 [] (float s, float e, float x) { return (std::sqrt (x) - s) / (e - s); } };

    // From 0 to 2, a travel of 0.25 gives 0.5 squared, or 0.25, and a travel of 0.75 gives 1.5.
    // The halves meet at gain 1, which is where the way back has to split.
    return { start, end,
             [] (float s, float e, float v)
             {
                 return v <= 0.5f ? juce::square (linearInterpolate (2.0f * v, s, 1.0f))
                                  : linearInterpolate (2.0f * (v - 0.5f), 1.0f, e);
             },
             [] (float s, float e, float x) {
                 return x <= 1.0f ? mapRange (s, 1.0f, 0.0f, 0.5f, std::sqrt (x)) : mapRange (1.0f, e, 0.5f, 1.0f, x);
             } };
}

String percentText (float x)
{
    return String ((int) (x * 100.0f)) + "%";
}

float parsePercent (const String& text)
{
    return leadingNumber (text) / 100.0f;
}

String bipolarPercentText (float x)
{
    // The sign is written apart from the amount: 0.25 gives "-50%", which parseBipolarPercent
    // turns back into 0.5 + 0.5 * -0.5 = 0.25.
    return x == 0.5f ? "off" : (x > 0.5f ? "+" : "-") + percentText (std::abs (2.0f * x - 1.0f));
}

float parseBipolarPercent (const String& text)
{
    return 0.5f + 0.5f * parsePercent (text);
}

String decibelText (float x)
{
    return String (juce::Decibels::gainToDecibels (x), 1) + " dB";
}

String gainText (float x)
{
    // Without this case, JUCE's floor for silence would show as "-100.0 dB".
    return x == 0.0f ? "-inf" : decibelText (x);
}

float parseDecibels (const String& text)
{
    return juce::Decibels::decibelsToGain (leadingNumber (text));
}

String frequencyText (float x)
{
    // The limit is 999 and not 1000 because whole hertz are truncated below: 999.5 reads "1.0kHz"
    // instead of "999Hz".
    if (x > 999.0f)
        return String (x / 1000.0f, 1) + "kHz";

    if (x < 20.0f)
        return String (x, x < 0.1 ? 3 : 2) + "Hz";

    return String ((int) x) + "Hz";
}

float parseFrequency (const String& text)
{
    return leadingNumber (text) * (text.containsAnyOf ("kK") ? 1000.0f : 1.0f);
}

String oneDecimalText (float x)
{
    return String (x, 1);
}

String signedText (float x)
{
    return (x > 0.0f ? "+" : "") + oneDecimalText (x);
}

String balanceText (float x)
{
    return x == 0.0f ? "Center" : String ((int) std::abs (x)) + (x > 0.0f ? "R" : "L");
}

float parseBalance (const String& text)
{
    // The letter carries the sign, so "30L" gives -30. "Center" holds no "l" and no number, and so
    // gives 0.
    return text.containsAnyOf ("lL") ? -leadingNumber (text) : leadingNumber (text);
}

String stereoWidthText (float x)
{
    return x == 0.0f ? "mono" : x == 0.5f ? "off" : x == 1.0f ? "wide" : percentText (x);
}

String signedIntegerText (float x)
{
    return std::abs (x) > 0.001 ? (x > 0.0f ? "+" : "") + String ((int) x) : "off";
}

/** Nudged outwards, so that the text, which truncates, shows the typed number again. */
float parseSignedInteger (const String& text)
{
    const auto number = leadingNumber (text);
    // A typed 5 becomes 5.0001. If rounding in the normalised form returned 4.99999 instead, the
    // text would say "+4".
    return number == 0.0f ? 0.0f : number + std::copysign (0.0001f, number);
}

int decimalsForInterval (float interval)
{
    constexpr int mostDecimals = 7;

    // An interval of 0 means that values do not snap. The loop below would strip its zeros down to
    // no decimals at all.
    if (interval == 0.0f)
        return mostDecimals;

    auto decimals = mostDecimals;

    // Each trailing zero of the interval in ten-millionths saves a decimal: 0.01 gives 100000,
    // whose five zeros leave 2 of the 7.
    for (auto digits = std::llround (interval * 1.0e7f); decimals > 0 && digits % 10 == 0; digits /= 10)
        --decimals;

    // A large whole interval is tested by itself, since its product above may not fit a float
    // exactly and could then end in other digits.
    return interval == std::floor (interval) ? 0 : decimals;
}

ParameterDisplay makeDisplay (Range range, String (*toText) (float), float (*parse) (const String&))
{
    // The normalised value and the length limit are dropped here, so these texts are not
    // shortened.
    return { std::move (range), [toText] (float plain, float, int) { return toText (plain); }, parse };
}
} // namespace

ParameterDisplay ParameterDisplay::forType (DisplayType type, juce::Range<float> plainRange)
{
    const auto start = plainRange.getStart();
    const auto end = plainRange.getEnd();
    const Range unit { 0.0f, 1.0f };
    const Range plusMinus100 { -100.0f, 100.0f };

    switch (type)
    {
        case DisplayType::percent: break;
        case DisplayType::bipolarPercent: return makeDisplay (unit, bipolarPercentText, parseBipolarPercent);
        case DisplayType::gain: return makeDisplay (gainRange (start, end), gainText, parseDecibels);
        case DisplayType::logGain: return makeDisplay (logarithmicRange (start, end), decibelText, parseDecibels);
        case DisplayType::logFrequency:
            return makeDisplay (logarithmicRange (start, end), frequencyText, parseFrequency);
        case DisplayType::skewedFrequency:
            return makeDisplay (powerRange (start, end, 4.0), frequencyText, parseFrequency);
        case DisplayType::signedLinear: return makeDisplay ({ start, end }, signedText, leadingNumber);
        case DisplayType::squareSkewed:
            return makeDisplay (powerRange (start, end, 2.0), oneDecimalText, leadingNumber);
        case DisplayType::balance: return makeDisplay (plusMinus100, balanceText, parseBalance);
        case DisplayType::stereoWidth: return makeDisplay (unit, stereoWidthText, parsePercent);
        case DisplayType::signedInteger: return makeDisplay (plusMinus100, signedIntegerText, parseSignedInteger);
    }

    // Reached by percent, and by a value that matches none of the enumerators.
    return makeDisplay (unit, percentText, parsePercent);
}

ParameterDisplay ParameterDisplay::custom (Range range, ValueToText valueToText, TextToValue textToValue)
{
    // Only the number of decimals is captured, and it is worked out before the range is moved away
    // below. A maximum length of 0 or less means no limit.
    if (! valueToText)
        valueToText = [decimals = decimalsForInterval (range.interval)] (float plain, float, int maximumLength)
        {
            const String text (plain, decimals);
            return maximumLength > 0 ? text.substring (0, maximumLength) : text;
        };

    return { std::move (range), std::move (valueToText), textToValue ? std::move (textToValue) : leadingNumber };
}

// Works with logarithms, so both ends must be above zero. From 20 to 20000, the middle of the
// travel gives about 632.
Range logarithmicRange (float start, float end)
{
    // The top of the travel is the end itself, which the rounding of exp (log (end)) can miss.
    return { start, end, [] (float s, float e, float v) { return v < 1.0f ? logInterpolate (v, s, e) : e; },
             [] (float s, float e, float x) { return logProportion (x, s, e); } };
}

float leadingNumber (const String& text)
{
    // Units after the number are ignored, and a text without one gives 0. A typed "nan" is caught
    // here because NaN fails every comparison and could slip through later range checks.
    const auto number = text.getFloatValue();
    return std::isnan (number) ? 0.0f : number;
}
} // namespace vortan
