/*
 * Draws a bold, centred heading over the bracket of its base class, whose gap is measured in the
 * same font.
 */
#include "widgets/SectionHeading.h"

#include "widgets/Fonts.h"
#include "widgets/Palette.h"

namespace
{
juce::Font getHeadingFont()
{
    return Fonts::bold (14.0f);
}
} // namespace

SectionHeading::SectionHeading (const juce::String& text)
{
    setText (text);
}

void SectionHeading::setText (const juce::String& text)
{
    setTitle (text);
    // A text 60 pixels wide asks for a gap of 66, so the bracket keeps off the letters.
    setGap (getHeadingFont().getStringWidth (text) + 6);
    repaint();
}

void SectionHeading::paint (juce::Graphics& g)
{
    LabelBracket::paint (g);
    g.setColour (Palette::pageText);
    g.setFont (getHeadingFont());
    g.drawText (getTitle(), getLocalBounds(), juce::Justification::centred);
}
