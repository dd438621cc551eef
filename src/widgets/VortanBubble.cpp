/*
 * Draws a line of text in a rounded box that stays above its siblings, and fades away on a click.
 */
#include "widgets/VortanBubble.h"

#include "widgets/Fonts.h"

namespace vortan
{
VortanBubble::VortanBubble()
{
    setAlwaysOnTop (true);
    setAlpha (0.0f);
}

void VortanBubble::setText (const juce::String& newText)
{
    text = newText;
    repaint();
}

void VortanBubble::fadeOut()
{
    if (getAlpha() <= 0.0f)
        return;

    // The animator hides the component at once and fades a picture of it. The change message is
    // asynchronous, so no listener runs inside this call.
    juce::Desktop::getInstance().getAnimator().fadeOut (this, 300);
    sendChangeMessage();
}

void VortanBubble::paint (juce::Graphics& g)
{
    constexpr float cornerSize = 4.0f;
    // Half a pixel inwards, the outline of width 1 covers whole pixels.
    const auto area = getLocalBounds().toFloat().reduced (0.5f);

    g.setColour (findColour (juce::BubbleComponent::backgroundColourId));
    g.fillRoundedRectangle (area, cornerSize);
    g.setColour (findColour (juce::BubbleComponent::outlineColourId));
    g.drawRoundedRectangle (area, cornerSize, 1.0f);

    g.setFont (Fonts::regular (14.0f));
    g.setColour (findColour (juce::TooltipWindow::textColourId, true));
    g.drawFittedText (text, getLocalBounds(), juce::Justification::centred, 1);
}
} // namespace vortan
