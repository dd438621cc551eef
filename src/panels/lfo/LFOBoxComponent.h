#pragma once

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_gui_basics/juce_gui_basics.h>

/** Shows one cycle of an LFO. Dragging sideways changes its start phase, the wheel or a click its shape.

    The box writes the phase parameter itself. A new shape is reported by a change message, which the owner answers
    by writing getShape(). The right-click menu sends the lock messages. Message thread only.
*/
class LFOBoxComponent final : public juce::Component,
                              public juce::ChangeBroadcaster,
                              public juce::ActionBroadcaster,
                              private juce::Timer
{
public:
    enum class BoxColour
    {
        fill,
        outline,
        curveOutline,
        curveFill
    };

    LFOBoxComponent();
    ~LFOBoxComponent() override;

    void setBoxColour (BoxColour, juce::Colour);
    void setPhaseParameter (juce::RangedAudioParameter*);

    /** Shows the parameters' values, unless the user has just changed the box and they may not have caught up.
        @param phase  a fraction of the cycle
    */
    void setShapeAndPhase (int shape, float phase);

    /** The index of the wave parameter's choice. */
    int getShape() const;

    /** A fraction of the cycle, as the phase parameter holds it. */
    float getPhase() const;

    /** The lock stands for the LFO's wave and phase together. */
    void setLocked (bool);
    bool isLocked() const;

private:
    void timerCallback() override;
};
