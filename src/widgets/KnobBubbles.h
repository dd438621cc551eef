#pragma once

#include "widgets/VortanKnob.h"

#include <functional>
#include <optional>

namespace vortan
{
/** A rounded bubble under a knob, which fades in and out. */
class KnobPopup : public juce::Component, private juce::Timer
{
public:
    /** An opaque one hides what lies beneath it; the others let it show a little. */
    KnobPopup (VortanKnob&, bool isOpaque);

    /** Fades out after a delay, unless it is shown again first. */
    void fadeOutAfter (int milliseconds);

    void paint (juce::Graphics&) override;

protected:
    /** Moves under the knob and fades in. */
    void showWithSize (int width, int height);

    VortanKnob& knob;

private:
    void timerCallback() override;

    const float shownAlpha;
    std::optional<double> fadeOutTimeMs;
};

/** Shows the value while the knob is turned. */
class VortanKnob::VortanBubbleKnob : public KnobPopup
{
public:
    explicit VortanBubbleKnob (VortanKnob&);

    void showText (const juce::String&);
    void paint (juce::Graphics&) override;
};

/** The field for typing a value. Return applies the value and closes it, unless the text is not a value. */
class VortanKnob::VortanBubbleEditValueKnob : public KnobPopup
{
public:
    /** onReturn gets the typed text, and returns whether it was a value. */
    VortanBubbleEditValueKnob (VortanKnob&, std::function<bool (const juce::String&)> onReturn);

    /** Opens with the text selected, ready to be typed over. */
    void showValue (const juce::String&);

private:
    juce::TextEditor editor;
};
} // namespace vortan
