/*
 * Draws rounded panels in two passes, a fill and its outlines, so that derived boxes can use one
 * pass alone or draw between them. Both passes take their shape from getBody(). The box is
 * buffered to an image, so each setter calls repaint() to have it drawn afresh.
 */
#include "widgets/RoundedBox.h"

#include "widgets/Palette.h"

namespace vortan
{
RoundedBox::RoundedBox()
{
    setInterceptsMouseClicks (false, false);
    setBufferedToImage (true);
}

RoundedBox::RoundedBox (Style style) : RoundedBox()
{
    if (style == Style::field)
        setColours (Palette::outline, Palette::faintOutline, Palette::field);
    else
        setColours (Palette::outline, Palette::outerOutline, style == Style::page ? Palette::page : Palette::panel);

    setCornerSize (style == Style::field ? 2 : 9);
}

void RoundedBox::setColours (juce::Colour newInnerOutline, juce::Colour newOuterOutline, juce::Colour newFill)
{
    innerOutline = newInnerOutline;
    outerOutline = newOuterOutline;
    fill = newFill;
    repaint();
}

void RoundedBox::setCornerSize (int newSize)
{
    cornerSize = (float) newSize;
    repaint();
}

void RoundedBox::fadeOut()
{
    if (getAlpha() > 0.0f)
        juce::Desktop::getInstance().getAnimator().fadeOut (this, 35);
}

juce::Rectangle<float> RoundedBox::getBody() const
{
    // Leaves a pixel on each side and two at the bottom, the second for the light edge. A box of
    // 100 by 50 has a body of 98 by 47.
    return getLocalBounds().reduced (1).withTrimmedBottom (1).toFloat();
}

void RoundedBox::paint (juce::Graphics& g)
{
    paintFill (g);
    paintOutlines (g);
}

void RoundedBox::paintFill (juce::Graphics& g) const
{
    g.setColour (fill);
    g.fillRoundedRectangle (getBody(), cornerSize);
}

void RoundedBox::paintOutlines (juce::Graphics& g) const
{
    // Half a pixel in, a line covers whole pixels. The outer one is a pixel taller, and shows as a light edge below.
    const auto edge = getBody().reduced (0.5f);

    g.setColour (outerOutline);
    g.drawRoundedRectangle (edge.withBottom (edge.getBottom() + 1.0f), cornerSize, 1.0f);
    // Drawn second, so that it covers the outer outline everywhere but along the bottom.
    g.setColour (innerOutline);
    g.drawRoundedRectangle (edge, cornerSize, 1.0f);
}

VortanTopBox::VortanTopBox()
{
    // Sets only the colours; the corner size stays at the default of 3.
    setColours (juce::Colour (0xff0a0a0b), juce::Colour (0xb2333535), juce::Colour (0xff232323));
}
} // namespace vortan

void RoundedBoxWithSeparator::setSeparatorOffset (int newOffset)
{
    separatorOffset = newOffset;
    repaint();
}

void RoundedBoxWithSeparator::paint (juce::Graphics& g)
{
    const auto body = getBody();
    // The 3 stands for the two pixels under the body and the line itself. At a height of 200 and
    // an offset of 30 the line is at 167, and the strip fills 168 to 198.
    const auto separatorY = getHeight() - separatorOffset - 3;

    paintFill (g);

    {
        // The clip must end with this block, or the outlines would appear only around the strip.
        const juce::Graphics::ScopedSaveState state (g);
        g.reduceClipRegion (getLocalBounds().withTop (separatorY));
        g.setColour (fill.brighter (0.02f));
        // Fills the whole body again under the clip, which gives the strip the box's rounded
        // bottom corners.
        g.fillRoundedRectangle (body, cornerSize);
    }

    g.setColour (innerOutline);
    g.drawHorizontalLine (separatorY, body.getX(), body.getRight());
    paintOutlines (g);
}
