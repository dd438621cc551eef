#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace vortan
{
/** A speech bubble that a click dismisses. It starts hidden and transparent; its owner places and shows it. */
class VortanBubble : public juce::Component, public juce::ChangeBroadcaster
{
public:
    VortanBubble();

    void setText (const juce::String&);

    /** Hides the bubble with a fade, and sends a change message. Does nothing while it is transparent. */
    void fadeOut();

    void paint (juce::Graphics&) override;
    void mouseDown (const juce::MouseEvent&) override { fadeOut(); }

private:
    juce::String text;
};
} // namespace vortan
