/*
 * Reads a stored float as off or on, with 0.5 as the one threshold for text and audio. Text is
 * parsed to exactly 0 or 1, and the smoother is aimed at the same two ends.
 */
#include "core/VortanParameterBool.h"

namespace vortan
{
VortanParameterBool::VortanParameterBool (const juce::ParameterID& id, bool isOnByDefault, ValueCallback callback,
                                          juce::StringArray offAndOnLabels)
    : VortanParameter (id, { 0.0f, 1.0f, 1.0f }, std::move (callback)),
      labels (std::move (offAndOnLabels)),
      value (isOnByDefault ? 1.0f : 0.0f)
{
    // The base constructor cannot do this, since value does not exist until it has finished.
    makeValueDefault();
}

juce::String VortanParameterBool::getText (float normalised, int) const
{
    return labels[isOn (normalised) ? 1 : 0];
}

float VortanParameterBool::getValueForText (const juce::String& text) const
{
    const auto word = text.toLowerCase();

    const auto matches = [&word] (std::initializer_list<const char*> words, const juce::String& ownWord)
    { return word == ownWord || std::ranges::any_of (words, [&] (auto* w) { return word == juce::translate (w); }); };

    if (matches ({ "on", "yes", "true", "enable", "enabled" }, labels[1]))
        return 1.0f;

    if (matches ({ "off", "no", "false", "disable", "disabled" }, labels[0]))
        return 0.0f;

    // Numbers and unknown words end up here: "2" is on, while "0.7" reads as the integer 0 and is
    // off.
    return text.getIntValue() != 0 ? 1.0f : 0.0f;
}

void VortanParameterBool::prepareSmoother (double sampleRate) noexcept
{
    // The target is set before the reset, so that the smoother starts at the present state instead
    // of fading in from an old one.
    getUpdatedSmoother().reset (sampleRate);
}

LinearSmoother& VortanParameterBool::getUpdatedSmoother() noexcept
{
    smoother.setTarget (get() ? 1.0f : 0.0f);
    return smoother;
}
} // namespace vortan
