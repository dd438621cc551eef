/*
 * Draws one or two lines down the full height, at x = 1 and perhaps 2, so the double style needs a
 * width of 3 to show whole.
 */
#include "widgets/VerticalSeparator.h"

#include "widgets/Palette.h"

VerticalSeparator::VerticalSeparator (Style styleToUse) : style (styleToUse)
{
    setBufferedToImage (true);
}

void VerticalSeparator::paint (juce::Graphics& g)
{
    const auto drawLineAt = [&] (int x, juce::Colour colour)
    {
        g.setColour (colour);
        g.drawVerticalLine (x, 0.0f, (float) getHeight());
    };

    if (style == Style::darkDouble)
    {
        drawLineAt (1, juce::Colour (0xff111212));
        drawLineAt (2, juce::Colour (0x99404241));
    }
    else
    {
        drawLineAt (1, Palette::rule.withAlpha (0.6f));
    }
}
