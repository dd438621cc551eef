/*
 * Paints a card of credits in the middle of the window and answers clicks: those on the logo are
 * counted and bring up remarks in a bubble, while others that reach the window hide it. Painting,
 * layout and hit testing all take their positions from getRow, so they stay in agreement. show
 * resets the count and the bubble, so the remarks start over at each opening.
 */
#include "panels/about/AboutWindow.h"

#include "core/Product.h"
#include "widgets/Artwork.h"
#include "widgets/Fonts.h"
#include "widgets/Palette.h"

#include <algorithm>

namespace
{
constexpr int cardWidth = 240;
constexpr int cardHeight = 360;
constexpr float cornerSize = 9.0f;
constexpr int logoY = 33;
constexpr int logoHeight = 48;
constexpr int titleY = 95;
constexpr int firstCreditY = 147;
constexpr int creditSpacing = 45;

constexpr int fadeMs = 35;
constexpr int bubbleFadeMs = 300;

struct Credit
{
    const char* heading;
    const char* text;
};

constexpr Credit credits[] {
    { "Designed and built by", product::maker },
    { "Framework", "JUCE" },
    { "Plug-in interface", "CLAP" },
    { "Typeface", "Open Sans" },
};

struct Remark
{
    int logoClicks;
    const char* text;
};

/** For whoever keeps clicking the logo. The first one brings the bubble up. */
constexpr Remark remarks[] {
    { 4, "You are uncommonly curious!" }, { 6, "Yes, it is still the logo." }, { 8, "Is there an echo in here?" },
    { 10, "... an echo in here?" },       { 38, "That is a very long tail." }, { 42, "Now go and make some music." },
};
} // namespace

AboutWindow::AboutWindow()
{
    setAlwaysOnTop (true);
    addChildComponent (bubble);
}

void AboutWindow::show()
{
    logoClicks = 0;
    // A fade still under way from the last showing is dropped before the bubble is hidden; false
    // keeps it from jumping to its end state.
    animator.cancelAnimation (&bubble, false);
    bubble.setVisible (false);
    animator.fadeIn (this, fadeMs);
}

void AboutWindow::hide()
{
    animator.fadeOut (this, fadeMs);
}

juce::Rectangle<int> AboutWindow::getRow (int y, int height) const
{
    // The top is trimmed before the height is set, so y counts from the card's top edge. In a
    // window 400 high the card starts at 20, and the logo's row at 20 + 33 = 53.
    return getLocalBounds().withSizeKeepingCentre (cardWidth, cardHeight).withTrimmedTop (y).withHeight (height);
}

void AboutWindow::resized()
{
    // When shown, the bubble lies over the product's name and version, which take up 95 to 135.
    bubble.setBounds (getRow (titleY, 38).reduced (15, 0));
}

void AboutWindow::paint (juce::Graphics& g)
{
    const auto card = getRow (0, cardHeight).toFloat();
    g.setColour (Palette::popup);
    g.fillRoundedRectangle (card, cornerSize);
    g.setColour (Palette::popupOutline);
    // A line is drawn centred on its path, so half a pixel of inset keeps it within the card.
    g.drawRoundedRectangle (card.reduced (0.5f), cornerSize, 1.0f);

    artwork::drawIcon (g, artwork::Icon::logo, getRow (logoY, logoHeight).toFloat(), Palette::popupText);

    const auto drawRow = [&] (const juce::String& text, const juce::Font& font, int y, int height)
    {
        g.setFont (font);
        g.drawText (text, getRow (y, height), juce::Justification::centred);
    };

    g.setColour (Palette::popupText);
    drawRow (product::name, Fonts::bold (16.0f), titleY, 20);
    drawRow (juce::String ("Version ") + product::version, Fonts::regular (12.0f), titleY + 20, 20);

    auto y = firstCreditY;

    // The fourth credit starts at 282 and its text ends at 320. A fifth would end at 365, beyond
    // the card's height of 360.
    for (const auto& credit : credits)
    {
        drawRow (credit.heading, Fonts::bold (14.0f), y, 22);
        drawRow (credit.text, Fonts::regular (14.0f), y + 16, 22);
        y += creditSpacing;
    }
}

void AboutWindow::mouseDown (const juce::MouseEvent& event)
{
    if (getRow (logoY, logoHeight).contains (event.getPosition()))
        logoClicked();
    else
        hide();
}

void AboutWindow::logoClicked()
{
    // The count goes up before the search, and has to match exactly: the fifth click finds nothing
    // and leaves the text as it is.
    const auto* remark = std::ranges::find (remarks, ++logoClicks, &Remark::logoClicks);

    if (remark != std::end (remarks))
        bubble.setText (remark->text);

    // Only the first remark starts the fade; later ones change the text of a bubble that is
    // already up.
    if (remark == std::begin (remarks))
        animator.fadeIn (&bubble, bubbleFadeMs);
}
