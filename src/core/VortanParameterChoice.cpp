/*
 * Maps the index of a choice to a normalised value and back through a range that holds whole
 * numbers only. Setting a value and converting text both go through that range, so they end on an
 * existing index.
 */
#include "core/VortanParameterChoice.h"

namespace vortan
{
namespace
{
juce::NormalisableRange<float> indexRange (int numChoices)
{
    // With three choices last is 2, so 0.3 becomes 0.6, snaps to index 1 and reads back as 0.5.
    // The division needs last to be above 0, hence at least two choices.
    juce::NormalisableRange<float> range { 0.0f, (float) (numChoices - 1),
                                           [] (float, float last, float v) { return v * last; },
                                           [] (float, float last, float x) { return x / last; },
                                           [] (float, float last, float x)
                                           { return (float) juce::roundToInt (juce::jlimit (0.0f, last, x)); } };

    range.interval = 1.0f;
    return range;
}
} // namespace

VortanParameterChoice::VortanParameterChoice (const juce::ParameterID& id, float normalisedDefault,
                                              ValueCallback callback, juce::StringArray choiceNames)
    : VortanParameter (id, indexRange (choiceNames.size()), std::move (callback)), choices (std::move (choiceNames))
{
    // Unlike setValue, this does not run the callback.
    storeValue (normalisedDefault);
    makeValueDefault();
}

juce::String VortanParameterChoice::getText (float normalised, int) const
{
    return choices[(int) toPlain (normalised)];
}

float VortanParameterChoice::getValueForText (const juce::String& text) const
{
    // An unknown text gives -1, which the range snaps to 0.
    return convertTo0to1 ((float) choices.indexOf (text));
}
} // namespace vortan
