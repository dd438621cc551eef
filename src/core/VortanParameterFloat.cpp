/*
 * Keeps a continuous value in plain and normalised form and lets the audio follow each through its
 * own smoother. Setting a value only stores atomics; the audio thread then aims the smoothers at
 * them, which the apply methods do themselves before they process. They split a block into a
 * ramping part and a settled part.
 */
#include "core/VortanParameterFloat.h"

#include "core/Interpolation.h"
#include "core/StereoLaws.h"

namespace vortan
{
namespace
{
/** Calls process (index, value) for every sample. A value at rest gets a loop that vectorises, or none if neutral. */
template <typename Process>
void forEachSmoothed (LinearSmoother& smoother, float neutralValue, size_t numSamples, Process process) noexcept
{
    // If the ramp ends after 100 of 512 samples, the first loop handles 0 to 99 and the second the
    // rest with a constant. The neutral value must be one at which process changes nothing,
    // because the rest is then skipped.
    size_t i = 0;

    for (; i < numSamples && smoother.isRamping(); ++i)
        process (i, smoother.getNextValue());

    if (const auto settled = smoother.getTarget(); settled != neutralValue)
        for (; i < numSamples; ++i)
            process (i, settled);
}
} // namespace

VortanParameterFloat::VortanParameterFloat (const juce::ParameterID& id, float normalisedDefault,
                                            ValueCallback callback, DisplayType type, juce::Range<float> plainRange)
    : VortanParameterFloat (id, normalisedDefault, std::move (callback), ParameterDisplay::forType (type, plainRange))
{}

VortanParameterFloat::VortanParameterFloat (const juce::ParameterID& id, float normalisedDefault,
                                            ValueCallback callback, ParameterDisplay display)
    : VortanParameter (id, std::move (display.range), std::move (callback)),
      valueToText (std::move (display.valueToText)),
      textToValue (std::move (display.textToValue))
{
    // This already runs the callback, so whatever that uses must exist before the parameter does.
    setValue (normalisedDefault);
    makeValueDefault();
}

void VortanParameterFloat::storeValue (float normalised) noexcept
{
    // The plain value may be snapped to a step of the range, while this keeps the position as it
    // was set.
    normalisedTarget = clamp01 (normalised);
    value = toPlain (normalised);
}

juce::String VortanParameterFloat::getText (float normalised, int maximumLength) const
{
    // NaN would pass through the clamp in toPlain, whereas infinities are held to the ends.
    return std::isnan (normalised) ? juce::String() : valueToText (toPlain (normalised), normalised, maximumLength);
}

float VortanParameterFloat::getValueForText (const juce::String& text) const
{
    return convertTo0to1 (textToValue (text));
}

void VortanParameterFloat::prepareSmoothers (double sampleRate) noexcept
{
    // The smoothers are aimed first, because the reset puts them at their targets.
    updateSmoothers();
    plainSmoother.reset (sampleRate);
    normalisedSmoother.reset (sampleRate);
}

void VortanParameterFloat::updateSmoothers() noexcept
{
    plainSmoother.setTarget (value);
    normalisedSmoother.setTarget (normalisedTarget);
}

void VortanParameterFloat::applyGainRamp (std::span<float> left, std::span<float> right) noexcept
{
    updateSmoothers();
    // The count comes from left, so right must be at least as long.
    forEachSmoothed (plainSmoother, 1.0f, left.size(),
                     [=] (size_t i, float gain)
                     {
                         left[i] *= gain;
                         right[i] *= gain;
                     });
    normalisedSmoother.snapToTarget();
}

void VortanParameterFloat::applyBalance (std::span<float> left, std::span<float> right) noexcept
{
    updateSmoothers();
    forEachSmoothed (normalisedSmoother, 0.5f, left.size(),
                     [=] (size_t i, float balance) { balanceFrame (left[i], right[i], balance); });
}

void VortanParameterFloat::applyMix (std::span<const float> dryLeft, std::span<const float> dryRight,
                                     std::span<float> left, std::span<float> right) noexcept
{
    updateSmoothers();
    // The buffers already hold the wet signal, so a settled mix of 1 can leave them as they are.
    forEachSmoothed (plainSmoother, 1.0f, left.size(),
                     [=] (size_t i, float mix)
                     {
                         left[i] = blend (dryLeft[i], left[i], mix);
                         right[i] = blend (dryRight[i], right[i], mix);
                     });
    normalisedSmoother.snapToTarget();
}
} // namespace vortan
