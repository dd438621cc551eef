#pragma once

#include "core/VortanParameter.h"

namespace vortan
{
/** A parameter that selects one of at least two named choices. Its plain value is the index. */
class VortanParameterChoice final : public VortanParameter
{
public:
    VortanParameterChoice (const juce::ParameterID&, float normalisedDefault, ValueCallback, juce::StringArray choices);

    int getIndex() const noexcept { return index; }

    float getValue() const override { return convertTo0to1 ((float) getIndex()); }
    int getNumSteps() const override { return choices.size(); }
    bool isDiscrete() const override { return true; }
    juce::String getText (float normalised, int maximumLength) const override;

    /** The text must match exactly; any other selects the first choice. */
    float getValueForText (const juce::String&) const override;

    const juce::StringArray choices;

private:
    void storeValue (float normalised) noexcept override { index = (int) toPlain (normalised); }

    std::atomic<int> index { 0 };
};
} // namespace vortan
