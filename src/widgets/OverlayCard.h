#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

/** The light card of a question or a message: a title and a text, above a row of buttons that its owner adds.
    Buttons and check boxes on it are drawn in the card's own style.
*/
class OverlayCard : public juce::Component
{
public:
    static constexpr int margin = 18;

    OverlayCard (const juce::String& title, const juce::String& message);
    ~OverlayCard() override;

    /** The height at which a card of this width shows its whole message. */
    int getHeightToFit (int width) const;

    /** The place of a button: 0 is the right half of the row, 1 the left. */
    juce::Rectangle<int> getButtonBounds (int indexFromRight) const;

    void paint (juce::Graphics&) override;

private:
    juce::GlyphArrangement layoutMessage (int cardWidth) const;

    const juce::String message;
    const std::unique_ptr<juce::LookAndFeel> style;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OverlayCard)
};
