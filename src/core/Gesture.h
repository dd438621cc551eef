#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace vortan
{
/** One edit of a parameter by the user, such as a drag: the host sees its beginning, every write and its end.
    Hold it in a std::optional for the length of a drag, and it ends even when its control is destroyed first.
    A parameter that belongs to no processor is simply set.
*/
class Gesture
{
public:
    explicit Gesture (juce::AudioProcessorParameter& parameterToEdit) : parameter (parameterToEdit)
    {
        if (hasHost())
            parameter.beginChangeGesture();
    }

    ~Gesture()
    {
        if (hasHost())
            parameter.endChangeGesture();
    }

    void setValue (float normalised) const { parameter.setValueNotifyingHost (normalised); }

private:
    bool hasHost() const noexcept { return parameter.getParameterIndex() >= 0; }

    juce::AudioProcessorParameter& parameter;

    JUCE_DECLARE_NON_COPYABLE (Gesture)
};

/** A whole edit in one step: a click, a typed value, a value from a preset. */
inline void setValueAsGesture (juce::AudioProcessorParameter& parameter, float normalised)
{
    Gesture (parameter).setValue (normalised);
}
} // namespace vortan
