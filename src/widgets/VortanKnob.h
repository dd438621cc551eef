#pragma once

#include "core/Gesture.h"
#include "widgets/LockableControl.h"

#include <memory>
#include <optional>

namespace vortan
{
/** A rotary control over a parameter's normalised value, drawn from a film strip.

    It shows its value in a bubble while it is turned. Double-click or alt-click returns to the default, shift-click
    opens a field for typing a value, and the right button opens a menu. A discrete parameter rests on its steps.
*/
class VortanKnob : public juce::Slider, public LockableControl
{
public:
    VortanKnob();
    ~VortanKnob() override;

    /** Binds the knob and puts its top-left corner at (x, y). May be called again.

        @param parameter  Host parameter or not. With nullptr the knob just turns from 0 to 1.
        @param filmStrip  Frames of equal height, stacked vertically, at twice the size of the knob.
    */
    void setup (juce::RangedAudioParameter* parameter, const juce::Image& filmStrip, int numFrames, int x, int y);

    /** For a knob whose captions already name its positions. */
    void setBubbleHidden() noexcept { bubbleHidden = true; }

    /** Fades the field for typing a value out, if it is open. */
    void closeValueEditor();

    void updateFromParameter() override;

    juce::String getTextFromValue (double) override;
    void paint (juce::Graphics&) override;
    void visibilityChanged() override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;

private:
    class VortanBubbleKnob;
    class VortanBubbleEditValueKnob;

    void startedDragging() override;
    void stoppedDragging() override;
    void valueChanged() override;

    void jumpTo (double);
    void stepWithWheel (const juce::MouseWheelDetails&);
    void showMenu();
    void showBubble();
    void flashBubble();
    void openValueEditor();

    juce::Image filmStrip;
    int numFrames = 1;
    bool bubbleHidden = false;
    bool interacting = false; ///< A press has started a drag, and the button is still down.
    std::optional<Gesture> gesture;
    std::unique_ptr<VortanBubbleKnob> bubble;
    std::unique_ptr<VortanBubbleEditValueKnob> valueEditor;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VortanKnob)
};
} // namespace vortan
