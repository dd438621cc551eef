#pragma once

#include "widgets/LockableControl.h"

namespace vortan
{
/** A button drawn from two pictures of twice its size. It clicks when pressed, not when released. */
class VortanButton : public juce::Button, public LockableControl, private juce::Timer
{
public:
    VortanButton();

    /** Makes it a switch with its top-left corner at (x, y), sized by its picture. The wheel switches it too.
        The parameter may be nullptr; with one, the button is lockable.
    */
    void setup (juce::RangedAudioParameter*, const juce::Image& normal, const juce::Image& toggled, int x, int y);

    /** Makes it a momentary button, which shows the second picture briefly when pressed.
        Without pictures it is an invisible click area, which the caller sizes.
    */
    void setupWithImages (const juce::Image& normal, const juce::Image& pressed, int x, int y);

    void updateFromParameter() override;

    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;

    /** Leaves every key to the host. */
    bool keyPressed (const juce::KeyPress&) override { return false; }

private:
    using juce::Button::clicked;
    void clicked() override;
    void paintButton (juce::Graphics&, bool over, bool down) override;
    void timerCallback() override;

    void place (const juce::Image& normal, const juce::Image& toggled, juce::Point<int> position);

    juce::Image normalImage, toggledImage;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VortanButton)
};
} // namespace vortan
