#pragma once

#include "core/Gesture.h"
#include "widgets/LockableControl.h"

#include <optional>

/** Shows one cycle of an LFO, without a frame. Dragging sideways changes its phase, the wheel or a click its shape.

    The box writes the phase parameter itself. A new shape is reported by a change message, which the owner answers
    by writing getShape(). The box's lock stands for the wave and the phase together. Message thread only.
*/
class LFOBoxComponent final : public juce::Component,
                              public juce::ChangeBroadcaster,
                              public vortan::LockableControl,
                              private juce::Timer
{
public:
    LFOBoxComponent();

    void setPhaseParameter (juce::RangedAudioParameter*);

    /** Shows the parameters' values, unless the user has just changed the box and they may not have caught up.
        Repaints only on a change.
    */
    void setShapeAndPhase (int shape, float phase);

    /** The index of the wave parameter's choice. */
    int getShape() const noexcept { return shape; }

    /** A fraction of the cycle, as the phase parameter holds it. */
    float getPhase() const noexcept { return phase; }

    void paint (juce::Graphics&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;

private:
    void timerCallback() override { stopTimer(); }

    void show (int newShape, float newPhase);
    void chooseShape (int newShape);
    juce::PopupMenu buildShapeMenu();

    int shape = 0;
    float phase = 0.0f;
    std::optional<float> phaseAtPress; ///< Set while the button that drags is down.
    std::optional<vortan::Gesture> gesture;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LFOBoxComponent)
};
