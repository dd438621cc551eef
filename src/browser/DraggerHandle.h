#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The grip between two lists. It says where the user wants it, and its owner puts it there. */
class DraggerHandle final : public juce::Component
{
public:
    /** @param homeX  Where a double-click sends it. */
    DraggerHandle (const juce::String& title, int homeX);

    /** With the wanted x, in the parent's coordinates. */
    std::function<void (int)> onMove;

    /** After a drag or a double-click. */
    std::function<void()> onMoveFinished;

    void paint (juce::Graphics&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent&) override;

private:
    const int homeX;
    int startX = 0; ///< Where the handle was when it was pressed.
    int gripX = 0;  ///< Where within the handle it is held.

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DraggerHandle)
};
