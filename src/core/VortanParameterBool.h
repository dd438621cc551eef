#pragma once

#include "core/LinearSmoother.h"
#include "core/VortanParameter.h"

namespace vortan
{
/** A switch. It keeps the value exactly as it was set, and is on from 0.5 up. */
class VortanParameterBool final : public VortanParameter
{
public:
    /** The labels are the texts for off and for on, in lower case. */
    VortanParameterBool (const juce::ParameterID&, bool isOnByDefault, ValueCallback,
                         juce::StringArray labels = { "off", "on" });

    bool get() const noexcept { return value >= 0.5f; }

    float getValue() const override { return value; }
    int getNumSteps() const override { return 2; }
    bool isDiscrete() const override { return true; }
    bool isBoolean() const override { return true; }
    juce::String getText (float normalised, int maximumLength) const override;
    float getValueForText (const juce::String&) const override;

    //==============================================================================
    // The rest is for the audio thread, or for whoever holds it off.

    /** Times the smoother for the rate and puts it at the present value. */
    void prepareSmoother (double sampleRate) noexcept;

    /** The smoother, aimed at the present value: a crossfade between off (0) and on (1). */
    LinearSmoother& getUpdatedSmoother() noexcept;

private:
    void storeValue (float normalised) noexcept override { value = normalised; }

    const juce::StringArray labels;
    std::atomic<float> value;
    LinearSmoother smoother;
};
} // namespace vortan
