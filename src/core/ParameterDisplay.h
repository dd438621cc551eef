#pragma once

#include <juce_core/juce_core.h>

namespace vortan
{
/** Chooses how a float parameter maps its travel to plain values, and how those are written and read. */
enum class DisplayType
{
    percent,
    bipolarPercent,
    gain,
    logGain,
    logFrequency,
    skewedFrequency,
    signedLinear,
    squareSkewed,
    balance,
    stereoWidth,
    signedInteger
};

/** A float parameter's conversions between the normalised value, the plain value and the text. */
struct ParameterDisplay
{
    using ValueToText = std::function<juce::String (float plain, float normalised, int maximumLength)>;
    using TextToValue = std::function<float (const juce::String& text)>;

    /** The types with a fixed range (the percentages, balance, width and the integer) ignore the given one. */
    static ParameterDisplay forType (DisplayType, juce::Range<float> plainRange);

    /** Takes the conversions as given; one that is empty becomes that of a plain number. */
    static ParameterDisplay custom (juce::NormalisableRange<float>, ValueToText, TextToValue);

    juce::NormalisableRange<float> range;
    ValueToText valueToText;
    TextToValue textToValue;
};

/** A range in which equal travel gives equal ratios. */
juce::NormalisableRange<float> logarithmicRange (float start, float end);

/** The number with which a typed text begins, or 0. May be infinite, but is never NaN. */
float leadingNumber (const juce::String& text);
} // namespace vortan
