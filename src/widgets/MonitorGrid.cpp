/*
 * Draws two centre axes with ticks and a fainter grid, cached as an image until the next repaint.
 * Positions in both directions come from the width, so height only moves the centre.
 */
#include "widgets/MonitorGrid.h"

#include "widgets/Palette.h"

MonitorGrid::MonitorGrid()
{
    setInterceptsMouseClicks (false, false);
    setBufferedToImage (true);
}

void MonitorGrid::paint (juce::Graphics& g)
{
    const auto size = (float) getWidth();
    const auto centre = getLocalBounds().toFloat().getCentre();

    // Divides both axes evenly, with marks that reach a given distance to either side of them.
    const auto divideAxes = [&] (int numDivisions, float reach, float alpha)
    {
        g.setColour (Palette::grid.withAlpha (alpha));

        for (int i = 1; i < numDivisions; ++i)
        {
            const auto position = size * (float) i / (float) numDivisions;
            g.drawLine (position, centre.y - reach, position, centre.y + reach);
            g.drawLine (centre.x - reach, position, centre.x + reach, position);
        }
    };

    // At a width of 200 these give the axes at 100, ticks 6 long every 10, and full lines every
    // 20.
    divideAxes (2, size / 2, 0.7f);
    divideAxes (20, 3.0f, 0.45f);
    divideAxes (10, size / 2, 0.3f);
}
