#include "processor/parameters/ParameterTexts.h"

#include "core/Interpolation.h"
#include "engine/ConvolverEngine.h"
#include "processor/parameters/Choices.h"
#include "processor/parameters/Units.h"
#include "services/UserSettings.h"

namespace displays
{
namespace
{
using juce::String;
using vortan::ParameterDisplay;

constexpr float slowestLfoHz = 0.01f;
constexpr float fastestLfoHz = 50.0f;

/** `toText` gets the plain value, and `fromNumber` the number that was typed. */
ParameterDisplay makeDisplay (std::function<String (float)> toText, std::function<float (float)> fromNumber,
                              juce::NormalisableRange<float> range = { 0.0f, 1.0f })
{
    return { std::move (range), [toText] (float plain, float, int) { return toText (plain); },
             [fromNumber] (const String& text) { return fromNumber (vortan::leadingNumber (text)); } };
}

ParameterDisplay wholeUnits (float fullScale, const String& suffix)
{
    return makeDisplay ([=] (float value) { return String ((int) (value * fullScale)) + suffix; },
                        [=] (float number) { return number / fullScale; });
}

/** How many of the unit the whole response holds. */
double getFullLength (StartEndUnit unit, const vortan::ConvolverEngine& engine)
{
    switch (unit)
    {
        case StartEndUnit::milliseconds: return engine.getOriginalSeconds() * 1000.0;
        case StartEndUnit::samples: return std::round (engine.getOriginalSeconds() * engine.getIRSampleRate());
        case StartEndUnit::percentage: break;
    }

    return 100.0;
}

String positionText (float value, StartEndUnit unit, double fullLength)
{
    switch (unit)
    {
        case StartEndUnit::milliseconds: return String (value * fullLength, 1) + " ms";
        case StartEndUnit::samples: return String ((int) (value * fullLength)) + " samples";
        case StartEndUnit::percentage: break;
    }

    return String ((int) (value * 100.0f)) + "%";
}

/** Whole bars may be typed as the bare number, and one bar also as "1/1". Anything unknown is an eighth. */
size_t findNoteLength (const String& text)
{
    const auto findName = [] (const String& name)
    {
        const auto matches = [&] (const NoteLength& length)
        {
            const String fullName (length.name);
            return name.equalsIgnoreCase (fullName) || name == fullName.upToFirstOccurrenceOf (" ", false, false);
        };

        return (size_t) (std::ranges::find_if (noteLengths, matches) - noteLengths.begin());
    };

    const auto index = findName (text == "1/1" ? "1 BAR" : text);
    return index < noteLengths.size() ? index : findName ("1/8");
}
} // namespace

ParameterDisplay preDelay()
{
    return wholeUnits (units::longestPreDelaySeconds * 1000.0f, " ms");
}

ParameterDisplay pitch (const UserSettings& settings)
{
    const auto inSemitones = [&settings] { return settings.pitchUnit == PitchUnit::semitones; };
    const auto fullScale = [inSemitones] { return inSemitones() ? 36.0f : 3.0f; };

    const auto toText = [=] (float value) -> String
    {
        if (value == 0.5f)
            return "off";

        const String shift (std::abs (2.0f * value - 1.0f) * fullScale(), 2);
        return (value > 0.5f ? "+" : "-") + shift + (inSemitones() ? "st" : "x");
    };

    return makeDisplay (toText, [=] (float number) { return 0.5f + 0.5f * number / fullScale(); });
}

ParameterDisplay position (const UserSettings& settings, const vortan::ConvolverEngine& engine)
{
    const auto toText = [&] (float value)
    {
        const auto unit = settings.startEndUnit.load();
        return positionText (value, unit, getFullLength (unit, engine));
    };

    const auto fromNumber = [&] (float number)
    {
        const auto fullLength = getFullLength (settings.startEndUnit, engine);
        return fullLength > 0.0 ? (float) (number / fullLength) : 0.0f;
    };

    return makeDisplay (toText, fromNumber);
}

ParameterDisplay lfoPhase()
{
    return wholeUnits (360.0f, String::charToString (0xb0));
}

ParameterDisplay lfoRate (const std::function<bool()>& isSynchronised)
{
    const auto range = vortan::logarithmicRange (slowestLfoHz, fastestLfoHz);

    const auto toText = [=] (float hertz, float normalised, int) -> String
    {
        if (isSynchronised())
            return getNoteLength (vortan::clamp01 (normalised)).name;

        return String (hertz, hertz < 10.0f ? 2 : 1) + " Hz";
    };

    const auto parse = [=] (const String& text)
    {
        if (isSynchronised())
            return range.convertFrom0to1 ((float) findNoteLength (text) / (float) (noteLengths.size() - 1));

        return vortan::leadingNumber (text);
    };

    return { range, toText, parse };
}

ParameterDisplay compressorThreshold()
{
    return makeDisplay ([] (float value)
                        { return value == 0.0f ? "0 dB" : String (value * units::lowestThresholdDb, 1) + "dB"; },
                        [] (float decibels) { return decibels / units::lowestThresholdDb; });
}

ParameterDisplay compressorRatio()
{
    return makeDisplay ([] (float ratio) { return String (ratio, 1) + ":1"; }, std::identity(),
                        { 1.0f, 100.0f, 0.0f, 0.25f });
}

ParameterDisplay compressorAttack()
{
    return makeDisplay ([] (float value) { return String (units::attackMs (value), 2) + "ms"; },
                        [] (float ms) { return std::sqrt (vortan::clamp01 (ms / units::longestAttackMs)); });
}

ParameterDisplay compressorRelease()
{
    return makeDisplay (
        [] (float value) { return String (units::releaseMs (value), 2) + "ms"; },
        [] (float ms) { return std::sqrt (vortan::clamp01 ((ms - units::shortestReleaseMs) / units::releaseSpanMs)); });
}
} // namespace displays
