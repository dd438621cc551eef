#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace vortan
{
/** What the three parameter classes share. Any thread may read and set a value, and neither takes a lock.

    The text of the ParameterID becomes the name, and without its spaces the ID that hosts and files use.
*/
class VortanParameter : public juce::RangedAudioParameter
{
public:
    /** Gets the name and the new normalised value, on the thread that set it: possibly the audio thread. */
    using ValueCallback = std::function<void (const juce::String& name, float normalised)>;

    /** The length to which names are cut in callbacks, lock lists and files. */
    static constexpr int maximumNameLength = 50;

    /** A value that is not finite is ignored, and any other is held to 0..1. */
    void setValue (float normalised) final;

    float getDefaultValue() const final { return defaultValue; }
    const juce::NormalisableRange<float>& getNormalisableRange() const final { return range; }

    /** Makes the present value the one that a reset returns to. */
    void makeValueDefault() { defaultValue = getValue(); }

protected:
    VortanParameter (const juce::ParameterID&, juce::NormalisableRange<float>, ValueCallback);

    /** The legal plain value nearest to what a normalised one stands for. */
    float toPlain (float normalised) const noexcept { return convertFrom0to1 (juce::jlimit (0.0f, 1.0f, normalised)); }

    virtual void storeValue (float normalised) noexcept = 0;

private:
    const juce::NormalisableRange<float> range;
    const ValueCallback onValueChanged;
    std::atomic<float> defaultValue { 0.0f };
};
} // namespace vortan
