#include "synthesis/generator/GeneratorParameters.h"

#include "core/VortanParameterBool.h"
#include "core/VortanParameterChoice.h"
#include "core/VortanParameterFloat.h"
#include "engine/IRFilterState.h"
#include "synthesis/generator/GeneratorSettings.h"
#include "synthesis/generator/RoomEqualisation.h"

namespace
{
using Settings = GeneratorSettings;
using vortan::leadingNumber;
using vortan::ParameterDisplay;

ParameterDisplay earlyLengthDisplay()
{
    constexpr auto maxMilliseconds = static_cast<float> (Settings::maxEarlySeconds * 1000.0);

    return { { 0.0f, 1.0f },
             [] (float knob, float, int) { return juce::String (knob * maxMilliseconds, 1) + "ms"; },
             [] (const juce::String& text) { return leadingNumber (text) / maxMilliseconds; } };
}

ParameterDisplay gapDisplay()
{
    constexpr auto maxPercent = Settings::maxGapRatio * 100.0f;

    return { { 0.0f, 1.0f },
             [] (float knob, float, int) { return juce::String (static_cast<int> (knob * maxPercent)) + "%"; },
             [] (const juce::String& text) { return leadingNumber (text) / maxPercent; } };
}

ParameterDisplay tailLengthDisplay()
{
    return { { 0.0f, 1.0f },
             [] (float knob, float, int)
             {
                 const auto seconds = Settings::getTailSeconds (knob);
                 return juce::String (seconds, seconds < 1.0f ? 2 : 1) + "sec";
             },
             [] (const juce::String& text) { return std::cbrt (leadingNumber (text) / Settings::maxTailSeconds); } };
}

juce::StringArray getRoomChoices()
{
    juce::StringArray choices;

    for (const auto& room : roomEqualisations)
        choices.add (room.name);

    choices.add ("None");
    return choices;
}
} // namespace

template <typename Parameter, typename Default, typename... Details>
void GeneratorParameters::add (const char* name, Default resetValue, Details&&... details)
{
    const auto report =
        [this, which = static_cast<GeneratorValue> (parameters.size())] (const juce::String&, float value)
    { juce::NullCheckedInvocation::invoke (onChange, which, value); };

    parameters.push_back (std::make_unique<Parameter> (name, resetValue, report, std::forward<Details> (details)...));
}

GeneratorParameters::GeneratorParameters()
{
    using Float = vortan::VortanParameterFloat;
    using Choice = vortan::VortanParameterChoice;
    using Type = vortan::DisplayType;

    add<Float> ("ER Length", 0.1f, earlyLengthDisplay());
    add<Float> ("ER Gain", 1.0f, Type::gain);
    add<Float> ("ER Density", 0.5f, Type::percent);
    add<Float> ("ER Gap", 0.5f, gapDisplay());
    add<Float> ("ER Fade Out", 1.0f, Type::percent);
    add<Float> ("ER Fade Out Curve", 0.5f, Type::percent);
    add<Float> ("Tail Length", 0.35f, tailLengthDisplay());
    add<Float> ("Tail Gain", 0.75f, Type::gain);
    add<Float> ("Tail Density", 1.0f, Type::percent);
    add<Float> ("Tail Fade In", 0.0f, Type::percent);
    add<Float> ("Tail Fade In Curve", 0.5f, Type::percent);
    add<Float> ("Tail Fade Out", 0.0f, Type::percent);
    add<Float> ("Tail Fade Out Curve", 0.5f, Type::percent);
    add<Float> ("Top Cut", 1.0f, Type::logFrequency, Settings::topCutRangeHz);
    add<Float> ("Bass Cut", 0.0f, Type::logFrequency, Settings::bassCutRangeHz);
    add<Choice> ("Room EQ", 1.0f, getRoomChoices());
    add<vortan::VortanParameterBool> ("Tail Filter Sweep", true);
    add<Float> ("Tail Freq Start", 1.0f, Type::logFrequency, Settings::sweepRangeHz);
    add<Float> ("Tail Freq End", 0.85f, Type::logFrequency, Settings::sweepRangeHz);
    add<Float> ("Tail Resonance", 0.15f, Type::percent);
    add<Choice> ("Tail Filter Type", 0.0f,
                 juce::StringArray (IRFilterState::typeNames.data(), int { IRFilterState::typeNames.size() }));

    jassert (parameters.size() == size);
}

void GeneratorParameters::apply (const IRGeneratorSnapshot& values)
{
    const juce::ScopedValueSetter<decltype (onChange)> silence (onChange, nullptr);

    for (int index = 0; index < size; ++index)
        parameters[static_cast<size_t> (index)]->setValue (static_cast<float> (values.get (index)));
}
