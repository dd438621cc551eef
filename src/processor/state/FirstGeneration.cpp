#include "processor/state/FirstGeneration.h"

#include "core/VortanParameter.h"

namespace
{
using Parameter = juce::AudioProcessorParameter;

double same (double stored, const Parameter&)
{
    return stored;
}

double inverted (double stored, const Parameter&)
{
    return 1.0 - stored;
}

/** The old knob reached unity at 0.71, squared below and linear up to +6 dB above. Its level is taken as it was shown.
 */
double fromPreGain (double stored, const Parameter& gain)
{
    constexpr auto unity = 0.71f;
    const auto x = (float) stored;

    if (! std::isfinite (x))
        return x;

    const auto level = x <= unity ? juce::square (x * 1.4084507) : (x - unity) * 3.4482756 + 1.0;
    const juce::String decibels (juce::Decibels::gainToDecibels (level), 1);

    if (decibels.contains ("-100"))
        return gain.getValueForText ("-inf ");

    return gain.getValueForText (decibels == "-6.1" ? "-6.0" : decibels);
}

struct Conversion
{
    const char* partOfName;
    const char* attribute;
    double (*convert) (double stored, const Parameter&);
};

// Every row that matches applies, in this order.
constexpr Conversion conversions[] {
    { "Pitch", "Stretch", inverted },
    { "Pre-Delay", "PreDelay", same },
    { "Start", "Start", same },
    { "End", "End", same },
    { "Fade In", "FadeIn", same },
    { "Fade Out", "FadeOut", inverted },
    { "Fade In Curve", "FadeInCurve", inverted },
    { "Fade Out Curve", "FadeOutCurve", inverted },
    { "Reverse", "Reverse", same },
    { "Gain", "PreGain", fromPreGain },
    { "EQ LowPass Freq", "LowPass", same },
    { "EQ HighPass Freq", "HighPass", same },
};
} // namespace

double convertFirstGeneration (const juce::XmlElement& state, const Parameter& parameter, double value)
{
    const auto name = parameter.getName (vortan::VortanParameter::maximumNameLength);

    if (name == "Convolution Mode")
    {
        const auto trueStereo = state.getDoubleAttribute ("TrueStereo");
        return trueStereo >= 0.5 ? parameter.getValueForText ("TRUE STEREO") : trueStereo;
    }

    // There were no bands, so they stay flat.
    if (name.startsWith ("EQ Band") && name.contains ("Gain"))
        return 0.5;

    for (const auto& row : conversions)
        if (name.contains (row.partOfName))
            value = row.convert (state.getDoubleAttribute (row.attribute, value), parameter);

    return value;
}
