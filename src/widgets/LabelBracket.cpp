#include "widgets/LabelBracket.h"

#include "widgets/Palette.h"

namespace
{
/** The distance of the bracket's line from the edge along which it runs. */
constexpr int lineInset = 7;
} // namespace

LabelBracket::LabelBracket()
{
    setInterceptsMouseClicks (false, false);
    setBufferedToImage (true);
}

void LabelBracket::setGap (int newGap)
{
    gap = newGap;
    repaint();
}

void LabelBracket::paint (juce::Graphics& g)
{
    paintHalves (g, Palette::pageText, { lineInset, (float) getHeight() - 1.0f }, lineInset);
}

void LabelBracket::paintHalves (juce::Graphics& g, juce::Colour colour, juce::Point<float> leftTip, float lineY) const
{
    const auto opening = (getWidth() - gap - lineInset) / 2;

    // Through the middle of the pixels, where the stroke stays sharp.
    const auto corner = leftTip.withY (lineY).translated (0.5f, 0.5f);

    juce::Path leftHalf;
    leftHalf.startNewSubPath (corner.withY (leftTip.y));
    leftHalf.lineTo (corner);
    leftHalf.lineTo (corner.withX ((float) opening));

    const juce::PathStrokeType stroke (1.25f);
    g.setColour (colour);
    g.strokePath (leftHalf, stroke);
    g.strokePath (leftHalf, stroke, juce::AffineTransform::scale (-1.0f, 1.0f).translated ((float) getWidth(), 0.0f));
}

void LabelBracketReversed::paint (juce::Graphics& g)
{
    paintHalves (g, Palette::rule, { 1.0f, 1.0f }, (float) (getHeight() - lineInset));
}
