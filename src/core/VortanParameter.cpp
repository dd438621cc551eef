#include "core/VortanParameter.h"

namespace vortan
{
VortanParameter::VortanParameter (const juce::ParameterID& id, juce::NormalisableRange<float> plainRange,
                                  ValueCallback callback)
    : RangedAudioParameter ({ id.getParamID().removeCharacters (" "), id.getVersionHint() }, id.getParamID()),
      range (std::move (plainRange)),
      onValueChanged (std::move (callback))
{}

void VortanParameter::setValue (float normalised)
{
    if (! std::isfinite (normalised))
        return;

    // Hosts pass on whatever they are given, and a value outside the range would reach the state and the smoothers.
    storeValue (juce::jlimit (0.0f, 1.0f, normalised));

    if (onValueChanged)
        onValueChanged (getName (maximumNameLength), getValue());
}
} // namespace vortan
