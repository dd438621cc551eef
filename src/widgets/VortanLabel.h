#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

/** A label that can be clicked. */
class VortanLabel : public juce::Label
{
public:
    using juce::Label::Label;

    /** Called on a press. While it is set the label shows the pointing hand. */
    std::function<void()> onClick;

    juce::MouseCursor getMouseCursor() override;
    void mouseDown (const juce::MouseEvent&) override;
};
