#pragma once

#include "core/LinearSmoother.h"
#include "core/ParameterDisplay.h"
#include "core/VortanParameter.h"

#include <span>

namespace vortan
{
/** A continuous parameter, with the smoothers through which the audio path follows it. */
class VortanParameterFloat final : public VortanParameter
{
public:
    using DisplayType = vortan::DisplayType;

    /** Both constructors take the default as a normalised value, and report it to the callback. */
    VortanParameterFloat (const juce::ParameterID&, float normalisedDefault, ValueCallback, DisplayType,
                          juce::Range<float> plainRange = { 0.0f, 1.0f });

    VortanParameterFloat (const juce::ParameterID&, float normalisedDefault, ValueCallback, ParameterDisplay);

    /** The plain value. */
    float get() const noexcept { return value; }

    float getValue() const override { return convertTo0to1 (get()); }
    juce::String getText (float normalised, int maximumLength) const override;
    float getValueForText (const juce::String&) const override;

    //==============================================================================
    // The rest is for the audio thread, or for whoever holds it off.

    /** Times the smoothers for the rate and puts them at the present value. */
    void prepareSmoothers (double sampleRate) noexcept;

    /** Aims the smoothers at the present value: once per block, before they are read. Whoever advances only one of
        them snaps the other if it has readers too, or they would start from a value long past.
    */
    void updateSmoothers() noexcept;

    LinearSmoother& getPlainSmoother() noexcept { return plainSmoother; }
    LinearSmoother& getNormalisedSmoother() noexcept { return normalisedSmoother; }

    /** Multiplies both channels by the smoothed plain value. */
    void applyGainRamp (std::span<float> left, std::span<float> right) noexcept;

    /** Turns down the channel that the smoothed normalised value points away from. */
    void applyBalance (std::span<float> left, std::span<float> right) noexcept;

    /** Blends the dry signal into the wet one in `left` and `right`; the smoothed plain value is the wet share. */
    void applyMix (std::span<const float> dryLeft, std::span<const float> dryRight, std::span<float> left,
                   std::span<float> right) noexcept;

private:
    void storeValue (float normalised) noexcept override;

    const ParameterDisplay::ValueToText valueToText;
    const ParameterDisplay::TextToValue textToValue;
    std::atomic<float> value { 0.0f };
    std::atomic<float> normalisedTarget { 0.0f };
    LinearSmoother plainSmoother, normalisedSmoother;
};
} // namespace vortan
