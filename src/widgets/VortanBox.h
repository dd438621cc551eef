#pragma once

#include "widgets/LockableControl.h"

#include <map>
#include <memory>

namespace vortan
{
/** A combo box for a choice parameter, or for any other choice. It draws no frame of its own.

    The item with id n stands for the parameter's plain value n - 1. Items may have a picture in place of their text,
    and arrows at the sides may step through them.
*/
class VortanBox : public juce::ComboBox, public LockableControl, private juce::MultiTimer
{
public:
    VortanBox();
    ~VortanBox() override;

    /** Call after adding the items. The parameter may be nullptr. */
    void setup (juce::RangedAudioParameter*, int x, int y, int width, int height);

    /** Adds an item with a picture, which may be null. A box that has pictures shows them in place of its text. */
    void addItemWithIcon (const juce::String& text, int itemId, const juce::Image& icon = {});

    /** Removes the items and their pictures, silently. */
    void clearItems();

    /** From now on the outer fifths of the box step through the items, and show arrows under the mouse. */
    void setArrowIcon();

    /** Step to the neighbouring enabled item, wrapping round. A burst of steps moves by two items at most. */
    void selectPreviousItem() { step (-1); }
    void selectNextItem() { step (1); }

    void updateFromParameter() override;

    void showPopup() override;
    void paint (juce::Graphics&) override;
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    juce::MouseCursor getMouseCursor() override { return juce::MouseCursor::PointingHandCursor; }
    void resized() override;

private:
    enum TimerId
    {
        arrowFlash,
        holdSelection,
        stepPause,
        deferredStep
    };
    class Arrow;

    void handleAsyncUpdate() override;
    void timerCallback (int timerId) override;

    void step (int direction);
    void applyStep();
    void fadeArrowsTo (float alpha);
    juce::Label& getTextLabel() const;

    std::map<int, juce::Image> iconsById;
    std::unique_ptr<Arrow> leftArrow, rightArrow;
    int pendingIndex = 0;
    int lastShownId = -1; ///< The item that last agreed with the parameter.

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VortanBox)
};
} // namespace vortan
