#pragma once

#include "browser/TextField.h"

/** A form on a dark card, which dims the rest of the component. Return in a field confirms it, if it is filled in;
    Escape, "Cancel" and a click beside the card close it. Message thread only.
*/
class CardDialog : public juce::Component
{
public:
    void hide();

    void paint (juce::Graphics&) override;
    void mouseDown (const juce::MouseEvent&) override;

protected:
    CardDialog (const juce::String& title, juce::Rectangle<int> cardBounds, const juce::String& confirmText);

    virtual void confirm() = 0;

    /** Adds a field that must not be blank. Its bounds are relative to the card, as are those of addControl(). */
    void addField (TextField&, juce::Rectangle<int> bounds);
    void addControl (juce::Component&, juce::Rectangle<int> bounds);
    void addButtons (int y);

    /** Fades in, with one field emptied and ready for typing. */
    void showWithEmpty (TextField&);

    const juce::Rectangle<int> card;
    juce::TextButton confirmButton;

private:
    void updateConfirmButton();

    juce::TextButton cancelButton { "Cancel" };
    juce::Array<TextField*> fields;
    juce::ComponentAnimator animator;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CardDialog)
};
