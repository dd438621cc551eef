/*
 * Paints the window's background, a picture of a nave and a banner. Each public function hands a
 * lambda to drawPicture, which makes the image, scales the context so that the lambda works in
 * layout units, and returns the result. Everything is painted from back to front, and areas are
 * often cut down step by step, so the order of the statements decides both what covers what and
 * where it lies. Nothing depends on the time or on a changing seed.
 */
#include "Scenes.h"

#include "widgets/Artwork.h"

namespace
{
using juce::Colour;
using juce::ColourGradient;
using Area = juce::Rectangle<float>;

/** Calls draw with a context and an area in units of the layout. */
template <typename Draw>
juce::Image drawPicture (juce::Image::PixelFormat format, int width, int height, Draw draw)
{
    juce::Image image (format, width * artwork::pixelsPerUnit, height * artwork::pixelsPerUnit, true);
    juce::Graphics g (image);
    g.addTransform (juce::AffineTransform::scale ((float) artwork::pixelsPerUnit));
    draw (g, Area ((float) width, (float) height));
    return image;
}

void fillFading (juce::Graphics& g, Area area, Colour top, Colour bottom)
{
    g.setGradientFill (ColourGradient::vertical (top, bottom, area));
    g.fillRect (area);
}

/** A pointed arch that stands on the bottom edge of its bounds. */
juce::Path pointedArch (Area bounds)
{
    // The rise is the height of the curved part, and spring is where the straight sides end. A
    // width of 100 gives a rise of 72, so the bounds must be taller than that.
    const auto rise = bounds.getWidth() * 0.72f, spring = bounds.getY() + rise;
    const auto shoulder = bounds.getWidth() * 0.22f;

    juce::Path arch;
    arch.startNewSubPath (bounds.getBottomLeft());
    arch.lineTo (bounds.getX(), spring);
    // The first control point lies straight above the side, so the curve leaves it without a kink.
    // The second curve mirrors the first, and they meet in a point at the top.
    arch.cubicTo ({ bounds.getX(), spring - rise * 0.5f }, { bounds.getX() + shoulder, spring - rise * 0.82f },
                  { bounds.getCentreX(), bounds.getY() });
    arch.cubicTo ({ bounds.getRight() - shoulder, spring - rise * 0.82f }, { bounds.getRight(), spring - rise * 0.5f },
                  { bounds.getRight(), spring });
    arch.lineTo (bounds.getBottomRight());
    arch.closeSubPath();
    return arch;
}

/** The bays of a nave in one-point perspective, from the nearest and darkest to the lit window at its end. */
void drawNave (juce::Graphics& g, Area area, juce::Point<float> vanishingPoint)
{
    constexpr int bayCount = 13;
    constexpr float bayScale = 0.81f;
    const Colour nearColour { 0xff0e1216 }, middleColour { 0xff34536d }, farColour { 0xffc4e0f2 };

    // Never painted, only asked for colours by depth, so its coordinates do not matter.
    ColourGradient haze (nearColour, 0.0f, 0.0f, farColour, 1.0f, 0.0f, false);
    haze.addColour (0.55, middleColour);
    g.fillAll (nearColour);

    // Wider than the default photo: 368 high gives 846 against a width of 822, so the sides of the
    // nearest arch lie outside the picture.
    auto width = area.getHeight() * 2.3f;

    // The nearest bay goes first and each further one is painted into its opening. The width
    // shrinks once more after the last bay, which the code below has to allow for.
    for (int bay = 1; bay <= bayCount; ++bay, width *= bayScale)
    {
        const auto colour = haze.getColourAtPosition ((double) bay / bayCount);
        // An arch of width 100 reaches from 133 above the vanishing point to 22 below it. The 22
        // is the 0.22 in foot below, so the two must change together.
        const auto opening = [&] (float w)
        { return Area (w, w * 1.55f).translated (-w / 2.0f, -w * 1.33f) + vanishingPoint; };

        // The lit inner face of the pier, then the bay behind it.
        g.setColour (colour.brighter (0.16f));
        g.fillPath (pointedArch (opening (width)));
        g.setGradientFill (ColourGradient::vertical (colour.darker (0.7f), colour, opening (width)));
        // Slightly narrower than the arch before it, which leaves a thin, lighter rim as the pier.
        g.fillPath (pointedArch (opening (width * 0.965f)));
    }

    // The floor runs from the foot of the last arch towards the viewer.
    const auto foot = [&] (float w, float side) { return vanishingPoint + juce::Point (side * 0.5f, 0.22f) * w; };
    // Undoes the extra step of the loop to get the width of the last arch. The near edge is as
    // wide as the picture and lies below its bottom: in the default photo at about 280 + 181, past
    // 368.
    const auto farWidth = width / bayScale, nearWidth = area.getWidth();

    juce::Path floor;
    floor.startNewSubPath (foot (farWidth, -1.0f));
    floor.lineTo (foot (farWidth, 1.0f));
    floor.lineTo (foot (nearWidth, 1.0f));
    floor.lineTo (foot (nearWidth, -1.0f));
    floor.closeSubPath();
    // The last argument makes the gradient radial, so the floor darkens with the distance from the
    // vanishing point.
    g.setGradientFill ({ haze.getColourAtPosition (0.75), vanishingPoint, haze.getColourAtPosition (0.1),
                         vanishingPoint.translated (area.getHeight() * 0.55f, 0.0f), true });
    g.fillPath (floor);

    const auto window = vanishingPoint.translated (0.0f, -width * 0.7f);
    // Laid over everything else as a glow that fades to nothing, so that it also softens the
    // arches and the floor.
    g.setGradientFill ({ farColour.withAlpha (0.3f), window, farColour.withAlpha (0.0f),
                         window.translated (area.getHeight() * 0.6f, 0.0f), true });
    g.fillRect (area);
}

/** Upright bars that die away like a reverberation's tail. */
void drawDecay (juce::Graphics& g, Area area)
{
    constexpr float pitch = 4.0f, barWidth = 2.0f;
    // A fixed seed, so every run draws the same bars.
    juce::Random random (7);

    for (auto x = 0.0f; x < area.getWidth(); x += pitch)
    {
        // The envelope falls from 1 to about 0.09 at the right edge. The first bar has full
        // height, and the others get 0.6 to 1 times the envelope.
        const auto level =
            std::exp (-2.4f * x / area.getWidth()) * (x == 0.0f ? 1.0f : 0.6f + 0.4f * random.nextFloat());
        // A bar is never lower than it is wide, so the end of the tail turns into dots.
        const auto bar = Area (barWidth, std::max (barWidth, area.getHeight() * level));
        g.fillRoundedRectangle (bar.withCentre ({ area.getX() + x, area.getCentreY() }), barWidth / 2.0f);
    }
}
} // namespace

juce::Image drawBackground()
{
    const auto draw = [] (juce::Graphics& g, Area area)
    {
        // Takes the 45 units of the header off the area, so the lines below deal only with the 655
        // beneath it.
        fillFading (g, area.removeFromTop (45.0f), Colour (0xff2c2e31), Colour (0xff252628));
        fillFading (g, area, Colour (0xff1c1d1c), Colour (0xff171818));
        // A shadow cast by the header; the dark line is drawn after it to stay crisp.
        fillFading (g, area.withHeight (7.0f), Colour (0x66000000), Colour (0x00000000));

        g.setColour (Colour (0xff08090a));
        g.fillRect (area.withHeight (1.0f));
    };

    return drawPicture (juce::Image::RGB, 1100, 700, draw);
}

juce::Image drawDefaultPhoto()
{
    const auto draw = [] (juce::Graphics& g, Area area) { drawNave (g, area, area.getRelativePoint (0.5f, 0.76f)); };
    return drawPicture (juce::Image::RGB, 822, 368, draw);
}

juce::Image drawVendorBanner (const juce::Font& regular, const juce::Font& bold)
{
    // Capturing the fonts by reference works because drawPicture calls draw before it returns.
    const auto draw = [&] (juce::Graphics& g, Area area)
    {
        g.setGradientFill (ColourGradient::vertical (Colour (0xff1d2731), Colour (0xff151a1f), area));
        g.fillRoundedRectangle (area.reduced (1.0f), 8.0f);
        g.setColour (Colour (0xff35495e));
        // The line is 1 unit thick and centred 1.5 inside, so it covers the outermost unit of the
        // fill.
        g.drawRoundedRectangle (area.reduced (1.5f), 8.0f, 1.0f);

        // Leaves 207 by 48. The bars take 48 and the gap 10, so the text has 149, with 27 units of
        // height for the title and 21 for the line below.
        area.reduce (18.0f, 16.0f);
        g.setColour (Colour (0xff6aaedc));
        drawDecay (g, area.removeFromLeft (48.0f));
        area.removeFromLeft (10.0f);

        g.setColour (Colour (0xffe2e6ea));
        g.setFont (bold.withHeight (24.0f));
        g.drawText ("MORE SPACES", area.removeFromTop (27.0f), juce::Justification::centredLeft);
        g.setColour (Colour (0xffb6babf));
        g.setFont (regular.withHeight (17.0f));
        g.drawText ("Impulse response packs", area, juce::Justification::centredLeft);
    };

    // ARGB, because the corners outside the rounded panel stay transparent.
    return drawPicture (juce::Image::ARGB, 243, 80, draw);
}
