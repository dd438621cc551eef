/*
 * Converts between pixels and the graph's frequency and decibel axes, and draws what depends on
 * them. The two pairs of conversions are inverses of each other and do not clamp, so points
 * outside the area map to values beyond the axes; callers limit them where it matters. The grid
 * leaves out the same label rectangles that drawFrequencyLabels() later fills.
 */
#include "panels/equaliser/ResponsePlot.h"

#include "widgets/Fonts.h"
#include "widgets/Palette.h"

#include <array>
#include <cmath>

namespace
{
const juce::Colour labelColour { 0x80ffffff };
constexpr float frequencyRatio = ResponsePlot::maxFrequency / ResponsePlot::minFrequency;

/** Keeps a curve smooth at the largest zoom. */
constexpr float pointsPerPixel = 2.0f;

constexpr std::array labelledFrequencies { 30, 100, 300, 1000, 3000, 10000 };

juce::Rectangle<int> getLabelArea (const ResponsePlot& plot, int frequency)
{
    return { (int) plot.xFromFrequency ((float) frequency) - 10, (int) plot.area.getCentreY() + 3, 21, 12 };
}

/** The lines grow stronger from 2 to 10 times a decade's frequency, so that the decades stand out. */
float gridLineAlpha (int multiple)
{
    // The alpha rises from about 0.19 at a multiple of 2 to about 0.44 at 10.
    return 0.52f * (0.36f + 0.06f * (float) (multiple - 2));
}
} // namespace

float ResponsePlot::xFromFrequency (float frequency) const
{
    // Equal ratios take equal widths: 200 Hz is one of the three decades above 20 Hz, so it lies a
    // third of the way across. The frequency must be above 0.
    return area.getX() + area.getWidth() * std::log (frequency / minFrequency) / std::log (frequencyRatio);
}

float ResponsePlot::yFromDecibels (float decibels) const
{
    // 0 dB gives the centre and decibelsAtTop the upper edge. Larger values land above the area.
    return juce::jmap (decibels / decibelsAtTop, area.getCentreY(), area.getY());
}

float ResponsePlot::frequencyFromX (float x) const
{
    return minFrequency * std::pow (frequencyRatio, (x - area.getX()) / area.getWidth());
}

float ResponsePlot::decibelsFromY (float y) const
{
    return decibelsAtTop * (area.getCentreY() - y) / (area.getHeight() / 2.0f);
}

juce::Path ResponsePlot::traceResponse (const std::function<double (double)>& decibelsAt, juce::Range<float> span,
                                        float baseDecibels) const
{
    // Two points per pixel: a span of 600 pixels takes 1200 steps and 1201 points, as both ends
    // are included.
    const auto numSteps = juce::roundToInt (span.getLength() * pointsPerPixel);

    juce::Path shape;
    shape.startNewSubPath (span.getStart(), yFromDecibels (baseDecibels));

    for (int step = 0; step <= numSteps; ++step)
    {
        const auto x = span.getStart() + (float) step / pointsPerPixel;
        shape.lineTo (x, yFromDecibels ((float) decibelsAt (frequencyFromX (x))));
    }

    shape.lineTo (span.getEnd(), yFromDecibels (baseDecibels));
    shape.closeSubPath();
    return shape;
}

void ResponsePlot::drawGrid (juce::Graphics& g, juce::Rectangle<float> bounds) const
{
    // Restores the clip region on leaving, or the label gaps would also be cut out of whatever is
    // drawn next.
    const juce::Graphics::ScopedSaveState state (g);

    for (const auto frequency : labelledFrequencies)
        g.excludeClipRegion (getLabelArea (*this, frequency));

    // Lines are put on whole pixels, or some would come out twice as wide and half as bright as the others.
    for (const auto decade : { 10.0f, 100.0f, 1000.0f })
    {
        for (int multiple = 2; multiple <= 10; ++multiple)
        {
            // Skips 20 Hz, which is the left edge itself. Starting each decade at 2 also keeps 100
            // and 1000 Hz from being drawn twice.
            if (const auto frequency = decade * (float) multiple; frequency > minFrequency)
            {
                g.setColour (Palette::grid.withAlpha (gridLineAlpha (multiple)));
                g.fillRect (bounds.withX (std::floor (xFromFrequency (frequency))).withWidth (1.0f));
            }
        }
    }

    g.setColour (Palette::grid.withAlpha (0.18f));

    for (int line = 1; line <= gridDivisions; ++line)
    {
        // The fourth of the seven lines falls at half the height, on 0 dB.
        const auto y = area.getY() + area.getHeight() * (float) line / (gridDivisions + 1);
        g.fillRect (bounds.withY (std::floor (y)).withHeight (1.0f));
    }
}

void ResponsePlot::drawFrequencyLabels (juce::Graphics& g) const
{
    g.setColour (labelColour);
    g.setFont (Fonts::regular (12.0f));

    for (const auto frequency : labelledFrequencies)
    {
        const auto text = frequency < 1000 ? juce::String (frequency) : juce::String (frequency / 1000) + "k";
        g.drawText (text, getLabelArea (*this, frequency), juce::Justification::centred);
    }
}
