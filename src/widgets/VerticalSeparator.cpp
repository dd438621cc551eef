#include "widgets/VerticalSeparator.h"

#include "widgets/Palette.h"

VerticalSeparator::VerticalSeparator (Style styleToUse) : style (styleToUse)
{
    setBufferedToImage (true);
}

void VerticalSeparator::paint (juce::Graphics& g)
{
    const auto drawLineAt = [&] (float x, juce::Colour colour)
    {
        g.setColour (colour);
        g.drawLine (x, 0.0f, x, (float) getHeight());
    };

    if (style == Style::darkDouble)
    {
        drawLineAt (1.0f, juce::Colour (0xff111212));
        drawLineAt (2.0f, juce::Colour (0x99404241));
    }
    else
    {
        drawLineAt (1.0f, Palette::rule.withAlpha (0.6f));
    }
}
