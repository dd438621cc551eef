#include "synthesis/generator/GeneratorSettings.h"

#include "engine/IRFilterState.h"
#include "synthesis/generator/RoomEqualisation.h"

namespace
{
constexpr double sparsestGapSeconds = 0.1;
constexpr int lastFilterType = IRFilterState::typeNames.size() - 1;

float toHertz (float knob, juce::Range<float> range) noexcept
{
    return range.getStart() * std::pow (range.getEnd() / range.getStart(), knob);
}

GeneratorSettings::Part makePart (double seconds, float density, float gainKnob) noexcept
{
    constexpr auto rate = GeneratorSettings::sampleRate;

    // Fewer impulses are made louder.
    return { .length = static_cast<int> (seconds * rate),
             .maxGap = static_cast<int> (std::pow (1.0f - density, 3.0f) * sparsestGapSeconds * rate),
             .gain = 1.0f - density + gainKnob * gainKnob };
}
} // namespace

GeneratorSettings::GeneratorSettings (const IRGeneratorSnapshot& values)
{
    using Value = GeneratorValue;
    const auto knob = [&] (Value which) { return static_cast<float> (values.get (which)); };

    numChannels = values.isOn (Value::stereo) ? 2 : 1;
    seed = static_cast<juce::int64> (values.get (Value::seed));

    early = makePart (knob (Value::erLength) * maxEarlySeconds, knob (Value::erDensity), knob (Value::erGain));
    early.fadeOut = knob (Value::erFadeOut);
    early.fadeOutCurve = knob (Value::erFadeOutCurve);

    gap = static_cast<int> (knob (Value::erGap) * static_cast<float> (early.length) * maxGapRatio);

    tail = makePart (getTailSeconds (knob (Value::tailLength)), knob (Value::tailDensity), knob (Value::tailGain));
    tail.fadeIn = knob (Value::tailFadeIn);
    tail.fadeInCurve = knob (Value::tailFadeInCurve);
    tail.fadeOut = knob (Value::tailFadeOut);
    tail.fadeOutCurve = knob (Value::tailFadeOutCurve);

    if (values.isOn (Value::tailFilterSweep))
        sweep = Sweep { .filterType = juce::roundToInt (knob (Value::tailFilterType) * lastFilterType),
                        .startHz = toHertz (knob (Value::tailFreqStart), sweepRangeHz),
                        .endHz = toHertz (knob (Value::tailFreqEnd), sweepRangeHz),
                        .resonance = static_cast<float> (maxResonance * knob (Value::tailResonance)) };

    // The choice after the last room is "None".
    constexpr auto numRooms = roomEqualisations.size();

    if (const auto choice = static_cast<size_t> (juce::roundToInt (knob (Value::roomEq) * numRooms)); choice < numRooms)
        roomEq = choice;

    bassCutHz = toHertz (knob (Value::bassCut), bassCutRangeHz);
    topCutHz = toHertz (knob (Value::topCut), topCutRangeHz);
}
