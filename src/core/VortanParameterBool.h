#pragma once

#include "core/LinearSmoother.h"
#include "core/VortanParameter.h"

namespace vortan
{
/** A switch. It keeps the value exactly as it was set, and is on from 0.5 up: for its text, its getter and the audio
    alike, so that a value that a host ramps through between 0 and 1 is only ever off or on.
*/
class VortanParameterBool final : public VortanParameter
{
public:
    /** The labels are the texts for off and for on, in lower case. */
    VortanParameterBool (const juce::ParameterID&, bool isOnByDefault, ValueCallback,
                         juce::StringArray labels = { "off", "on" });

    /** Whether a normalised value is on. */
    static constexpr bool isOn (float normalised) noexcept { return normalised >= 0.5f; }

    bool get() const noexcept { return isOn (value); }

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

    /** The smoother, aimed at 0 while the switch is off and at 1 while it is on: a crossfade between the two. */
    LinearSmoother& getUpdatedSmoother() noexcept;

private:
    void storeValue (float normalised) noexcept override { value = normalised; }

    const juce::StringArray labels;
    std::atomic<float> value;
    LinearSmoother smoother;
};
} // namespace vortan
