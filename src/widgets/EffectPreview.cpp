/*
 * Draws a small dot in each corner whose flag is set, into a cached image that is redrawn when a
 * flag changes.
 */
#include "widgets/EffectPreview.h"

#include "widgets/Palette.h"

#include <utility>

EffectPreview::EffectPreview()
{
    // It lies on a tab, which must stay clickable under it.
    setInterceptsMouseClicks (false, false);
    setBufferedToImage (true);
}

void EffectPreview::setCorners (bool topLeft, bool topRight, bool bottomLeft, bool bottomRight)
{
    const std::array newCorners { topLeft, topRight, bottomLeft, bottomRight };

    if (std::exchange (corners, newCorners) != newCorners)
        repaint();
}

void EffectPreview::paint (juce::Graphics& g)
{
    constexpr float dotSize = 4.0f;
    constexpr float inset = 2.0f;

    // An ellipse is placed by its top left, so the far sides give up a dot's size as well: at a
    // width of 30 the dots start at x = 2 and x = 24, and the right one ends at 28.
    const auto origins =
        getLocalBounds().toFloat().reduced (inset).withTrimmedRight (dotSize).withTrimmedBottom (dotSize);
    // The same order as in setCorners, since flags and dots are paired by index.
    const std::array dots { origins.getTopLeft(), origins.getTopRight(), origins.getBottomLeft(),
                            origins.getBottomRight() };

    g.setColour (Palette::indicator);

    for (size_t i = 0; i < dots.size(); ++i)
        if (corners[i])
            g.fillEllipse (dots[i].x, dots[i].y, dotSize, dotSize);
}
