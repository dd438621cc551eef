#pragma once

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <array>

/** Draws how a convolution mode leads the two inputs through the slots to the two outputs.

    A click on a slot's box switches that slot on or off. Message thread only.
*/
class ConvolutionModeGrahpic final : public juce::Component, public juce::ChangeBroadcaster
{
public:
    ConvolutionModeGrahpic();

    /** Binds the slots' boxes to their switches; either may be null. */
    void setBypassParameters (juce::RangedAudioParameter* first, juce::RangedAudioParameter* second);

    /** Takes the index of the "Convolution Mode" choice. */
    void setMode (int mode);

    /** Highlights the slot that the editor shows and veils those that are off. Repaints only what changed. */
    void updateState (int currentSlot);

    /** From now on a click anywhere sends a change message, and switches no slot. */
    void setClickableAsWhole();

    void paint (juce::Graphics&) override;
    void resized() override;
    void mouseDown (const juce::MouseEvent&) override;

private:
    /** An input, a slot or an output. */
    class Box final : public juce::Component
    {
    public:
        Box();

        void setText (const juce::String&);
        void setParameter (juce::RangedAudioParameter*);
        void updateState (bool isCurrent);

        void paint (juce::Graphics&) override;
        void mouseDown (const juce::MouseEvent&) override;

    private:
        juce::RangedAudioParameter* parameter = nullptr;
        bool active = true;
        bool current = false;
    };

    void updateLayout();

    int mode = 0;
    bool clickableAsWhole = false;
    std::array<Box, 6> boxes;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ConvolutionModeGrahpic)
};
