/*
 * Draws a card with a title, a wrapped message and places for two buttons, and styles the buttons
 * on it. An owner can ask getHeightToFit() for the height at a chosen width, size the card, then
 * place its buttons with getButtonBounds(). Measuring and painting share layoutMessage(), so the
 * height matches the lines drawn.
 */
#include "widgets/OverlayCard.h"

#include "widgets/Fonts.h"
#include "widgets/Palette.h"

#include <algorithm>

namespace
{
constexpr int titleHeight = 22;
// The margin, the title and a gap of 5 put the top of the message at 45.
constexpr int messageTop = OverlayCard::margin + titleHeight + 5;
constexpr int buttonHeight = 38;
constexpr int gapAboveButtons = 18;
constexpr float textHeight = 15.0f;

juce::Colour ink (float alpha)
{
    return juce::Colours::black.withAlpha (alpha);
}

// Set on the card, this style also reaches child components that have no look and feel of their
// own.
class CardLookAndFeel : public juce::LookAndFeel_V4
{
public:
    juce::Font getTextButtonFont (juce::TextButton&, int height) override
    {
        // Shrinks the text in low buttons: a height of 38 gives the full 15, a height of 24 gives
        // 10.
        return Fonts::regular (std::min ((float) height - 14.0f, textHeight));
    }

    void drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&, bool over,
                               bool down) override
    {
        // Compares the visible caption, so only a button that reads exactly "OK" gets the darker
        // grey.
        const juce::Colour base { button.getButtonText() == "OK" ? 0xffb1b1b1 : 0xffbbbbbb };
        const auto area = button.getLocalBounds().toFloat();

        g.setColour (down ? base.darker (0.12f) : base.brighter (over ? 0.04f : 0.0f));
        g.fillRoundedRectangle (area, area.getHeight() / 2);
    }

    void drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool) override
    {
        g.setColour (ink (0.9f));
        g.setFont (getTextButtonFont (button, button.getHeight()));
        g.drawFittedText (button.getButtonText(), button.getLocalBounds(), juce::Justification::centred, 1);
    }

    void drawToggleButton (juce::Graphics& g, juce::ToggleButton& button, bool over, bool) override
    {
        constexpr int boxSize = 16;
        constexpr int textIndent = 26;

        const auto font = Fonts::regular (textHeight);
        const auto width = font.getStringWidth (button.getButtonText()) + textIndent;
        // Centres box and caption as one group: a caption 100 pixels wide makes a row of 126,
        // which starts at 37 in a button 200 wide.
        const auto row = button.getLocalBounds().withSizeKeepingCentre (width, boxSize);
        const auto box = row.withWidth (boxSize).toFloat();

        g.setColour (ink (over ? 0.55f : 0.65f));
        g.drawRect (box, 1.4f);

        if (button.getToggleState())
        {
            g.setColour (ink (0.85f));
            g.fillRect (box.reduced (4.8f));
        }

        g.setColour (ink (0.75f));
        g.setFont (font);
        g.drawText (button.getButtonText(), row.withTrimmedLeft (textIndent).translated (0, -1),
                    juce::Justification::centredLeft, false);
    }
};
} // namespace

OverlayCard::OverlayCard (const juce::String& title, const juce::String& messageToShow)
    : message (messageToShow), style (std::make_unique<CardLookAndFeel>())
{
    setTitle (title);
    setDescription (message);
    setLookAndFeel (style.get());
}

OverlayCard::~OverlayCard()
{
    // The style is a member and is deleted before the base class, which must not be left pointing
    // at it.
    setLookAndFeel (nullptr);
}

// Takes the width as an argument so that a card can be measured before it has a size.
juce::GlyphArrangement OverlayCard::layoutMessage (int cardWidth) const
{
    const auto font = Fonts::regular (textHeight);

    juce::GlyphArrangement glyphs;
    // The y position is that of the first baseline, so the ascent is added to bring the top of the
    // text to messageTop.
    glyphs.addJustifiedText (font, message, margin, messageTop + font.getAscent(), (float) (cardWidth - 2 * margin),
                             juce::Justification::left, 1.0f);
    return glyphs;
}

int OverlayCard::getHeightToFit (int width) const
{
    const auto messageBottom = juce::roundToInt (layoutMessage (width).getBoundingBox (0, -1, true).getBottom());
    // An empty message has no extent; the maximum then keeps the button row below the title, for a
    // height of 119.
    return std::max (messageTop, messageBottom) + gapAboveButtons + buttonHeight + margin;
}

juce::Rectangle<int> OverlayCard::getButtonBounds (int indexFromRight) const
{
    auto row = getLocalBounds().reduced (margin).removeFromBottom (buttonHeight);
    // Taking the left half leaves the right one in row. A card 400 wide has halves of 182, and
    // buttons of 170 after the side gaps.
    const auto leftHalf = row.removeFromLeft (row.getWidth() / 2);
    return (indexFromRight == 0 ? row : leftHalf).reduced (6, 0);
}

void OverlayCard::paint (juce::Graphics& g)
{
    g.setColour (Palette::card);
    g.fillRoundedRectangle (getLocalBounds().toFloat(), 16.0f);

    g.setColour (ink (1.0f));
    g.setFont (Fonts::bold (18.0f));
    g.drawFittedText (getTitle(), getLocalBounds().reduced (margin).withHeight (titleHeight),
                      juce::Justification::centredLeft, 1);

    // On a card lower than getHeightToFit() asks for, the message is cut off here instead of
    // running behind the buttons.
    g.reduceClipRegion (getLocalBounds().withBottom (getButtonBounds (0).getY()));
    g.setColour (ink (0.75f));
    layoutMessage (getWidth()).draw (g);
}
