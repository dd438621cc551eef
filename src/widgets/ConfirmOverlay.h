#pragma once

#include "widgets/OverlayCard.h"

#include <functional>

/** A question with two answers and a check box, on a card over a dimmed parent. Only its buttons dismiss it.

    The owner holds it, adds it to a parent at the parent's full size, and releases it from the callback. While it is
    shown it keeps the keys, so that nothing beneath it changes what it asks about.
*/
class ConfirmOverlay : public juce::Component
{
public:
    struct Result
    {
        bool firstButton = false;
        bool checked = false;
    };

    /** The callback runs once, after the overlay has left its parent. It may delete the overlay or its owner. */
    ConfirmOverlay (const juce::String& title, const juce::String& message, std::function<void (Result)> callback,
                    const juce::String& firstButtonText, const juce::String& secondButtonText,
                    const juce::String& checkBoxText);

    void paint (juce::Graphics&) override;
    void resized() override;
    bool keyPressed (const juce::KeyPress&) override;
    void parentHierarchyChanged() override;

private:
    void finish (bool withFirstButton);

    OverlayCard card;
    juce::ToggleButton checkBox;
    juce::TextButton firstButton, secondButton;
    std::function<void (Result)> callback;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ConfirmOverlay)
};
