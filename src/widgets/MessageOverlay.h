#pragma once

#include "widgets/OverlayCard.h"

#include <functional>

/** A message or a question on a card, with "OK" and perhaps "Cancel". Return and Escape answer it too. */
class MessageOverlay : public juce::Component
{
public:
    /** The callback is told whether the answer was "OK", and is expected to delete the overlay. */
    MessageOverlay (const juce::String& title, const juce::String& message, bool canCancel,
                    std::function<void (bool)> onAnswer);

    /** Dims and covers a component. */
    void showOver (juce::Component& host);

    /** Becomes a window of its own, in the middle of the screen. */
    void showOnDesktop();

    void paint (juce::Graphics&) override;
    void resized() override;
    void parentSizeChanged() override;
    bool keyPressed (const juce::KeyPress&) override;
    void userTriedToCloseWindow() override { answer (false); }

private:
    void answer (bool ok);

    OverlayCard card;
    juce::TextButton okButton { "OK" }, cancelButton { "Cancel" };
    std::function<void (bool)> onAnswer;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MessageOverlay)
};
