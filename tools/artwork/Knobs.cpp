/*
 * Paints rotary knobs and a three-way selector as film strips, with one frame for each pointer
 * position, stacked downwards. drawStrip makes the strip, moves the origin to the centre of each
 * frame and calls back with the pointer's angle; the callbacks then layer cap, arc, marks and
 * pointer from the small helpers above. All shapes are given in layout units around the origin,
 * and only drawStrip deals in pixels. Later layers cover earlier ones, so the order of the calls
 * matters.
 */
#include "Knobs.h"

#include "widgets/Artwork.h"

namespace
{
using juce::Colour;
using Point = juce::Point<float>;

// The pointer sweeps from minus to plus these angles, so a knob turns through 270 degrees and
// leaves 90 open at the bottom.
constexpr float endAngle = juce::degreesToRadians (135.0f), selectorEndAngle = juce::degreesToRadians (48.0f);

const Colour trackColour { 0xff0d0f11 }, tickColour { 0xff5c646c }, pointerColour { 0xfff0f3f6 };

/** A point of a knob that is centred on the origin; angles run clockwise from the top. */
Point polar (float radius, float angle)
{
    return Point().getPointOnCircumference (radius, angle);
}

juce::Rectangle<float> disc (float radius, Point centre = {})
{
    return juce::Rectangle (2.0f * radius, 2.0f * radius).withCentre (centre);
}

void stroke (juce::Graphics& g, const juce::Path& path, Colour colour, float thickness)
{
    g.setColour (colour);
    g.strokePath (path, { thickness, juce::PathStrokeType::curved, juce::PathStrokeType::rounded });
}

juce::Path arc (float radius, float from, float to)
{
    juce::Path path;
    // The last argument starts a new sub-path. Without it a line from the origin to the start of
    // the arc would be drawn too.
    path.addCentredArc (0.0f, 0.0f, radius, radius, 0.0f, from, to, true);
    return path;
}

juce::Path ray (float fromRadius, float toRadius, float angle)
{
    juce::Path path;
    path.startNewSubPath (polar (fromRadius, angle));
    path.lineTo (polar (toRadius, angle));
    return path;
}

void fillDisc (juce::Graphics& g, float radius, Colour top, Colour bottom)
{
    // The gradient runs from -radius to radius, so it fits only a disc that is centred on the
    // origin.
    g.setGradientFill (juce::ColourGradient::vertical (top, -radius, bottom, radius));
    g.fillEllipse (disc (radius));
}

/** Lit from above: a soft shadow, a dark seam, a bright bevel and a matt face. */
void drawCap (juce::Graphics& g, float radius)
{
    // The five discs overlap, so the shadow is darkest inside: about 0.38 where all of them lie (1
    // - 0.91^5), and 0.09 at the outer rim.
    g.setColour (juce::Colours::black.withAlpha (0.09f));

    for (const auto spread : { 1.0f, 1.04f, 1.08f, 1.12f, 1.16f })
        g.fillEllipse (disc (radius * spread, { 0.0f, radius * 0.1f }));

    // Each disc covers the middle of the one before, and only a ring of that one stays visible:
    // 0.75 units of seam, then 1 unit of bevel.
    fillDisc (g, radius + 0.75f, Colour (0xff0b0c0d), Colour (0xff050606));
    fillDisc (g, radius, Colour (0xff6a737d), Colour (0xff202428));
    fillDisc (g, radius - 1.0f, Colour (0xff48505a), Colour (0xff252a30));
    fillDisc (g, radius * 0.8f, Colour (0xff363d45), Colour (0xff343b43));
}

void drawPointer (juce::Graphics& g, float capRadius, float angle)
{
    // A cap of radius 25 gets 2.875, while one of 11.5 would get 1.3 and is held at 2.
    const auto thickness = juce::jlimit (2.0f, 3.0f, capRadius * 0.115f);
    // Stops short of the rim, because the round end reaches half a thickness further: with radius
    // 25 the line ends at 21.6 and its tip at about 23.1.
    const auto pointer = ray (capRadius * 0.36f, capRadius - thickness - 0.5f, angle);
    stroke (g, pointer, juce::Colours::black.withAlpha (0.35f), thickness + 1.5f);
    stroke (g, pointer, pointerColour, thickness);
}

void drawValueArc (juce::Graphics& g, const KnobStyle& style, float angle)
{
    const auto track = arc (style.arcRadius, -endAngle, endAngle);
    stroke (g, track, juce::Colours::white.withAlpha (0.06f), style.arcThickness + 2.5f);
    stroke (g, track, trackColour, style.arcThickness + 1.0f);

    // In the first frame the angle equals -endAngle and the arc would have no length, so a knob at
    // its minimum shows the bare track.
    if (angle > -endAngle)
    {
        const auto value = arc (style.arcRadius, -endAngle, angle);
        stroke (g, value, style.accent.withAlpha (0.14f), style.arcThickness + 2.5f);
        stroke (g, value, style.accent, style.arcThickness);
    }
}

void drawTicks (juce::Graphics& g, const KnobStyle& style, float lastAngle, float valueAngle)
{
    const auto radius = style.arcRadius + style.arcThickness + 2.0f;

    for (int tick = 0; tick < style.tickCount; ++tick)
    {
        // Divides by tickCount - 1, so a style needs either no marks or at least two. With 21
        // marks they stand 13.5 degrees apart.
        const auto angle = juce::jmap ((float) tick, 0.0f, (float) style.tickCount - 1.0f, -lastAngle, lastAngle);
        // The small margin counts a mark exactly at the pointer as reached despite rounding. The
        // second condition keeps the first mark unlit at the minimum.
        g.setColour (angle < valueAngle + 0.001f && valueAngle > -lastAngle ? style.accent : tickColour);
        g.fillEllipse (disc (0.9f, polar (radius, angle)));
    }
}

/** Calls drawFrame with each frame's pointer angle, and the origin at that frame's centre. */
template <typename DrawFrame>
juce::Image drawStrip (const KnobStyle& style, int frameCount, float lastAngle, DrawFrame drawFrame)
{
    constexpr auto scale = artwork::pixelsPerUnit;
    juce::Image strip (juce::Image::ARGB, style.width * scale, style.height * scale * frameCount, true);

    // The angles are spread over frameCount - 1 steps, so there must be at least two frames.
    for (int index = 0; index < frameCount; ++index)
    {
        // The clipped image shares its pixels with the strip: what is drawn here lands in the
        // strip and cannot spill into the next frame.
        auto frame =
            strip.getClippedImage ({ 0, index * style.height * scale, strip.getWidth(), style.height * scale });
        juce::Graphics g (frame);
        g.addTransform (
            juce::AffineTransform::scale ((float) scale).translated (frame.getBounds().toFloat().getCentre()));
        drawFrame (g, juce::jmap ((float) index, 0.0f, (float) frameCount - 1.0f, -lastAngle, lastAngle));
    }

    return strip;
}
} // namespace

juce::Image drawKnobStrip (const KnobStyle& style)
{
    const auto drawFrame = [&style] (juce::Graphics& g, float angle)
    {
        // The arc is open at the bottom, so the knob looks centred when it sits a little low.
        g.addTransform (juce::AffineTransform::translation (0.0f, std::round (style.arcRadius * 0.09f)));
        // The cap comes first because its shadow spreads beyond it, and the pointer last because
        // it lies on the cap. The shift above is rounded to whole units: an arc radius of 33 gives
        // 2.97, hence 3.
        drawCap (g, style.capRadius);
        drawValueArc (g, style, angle);
        drawTicks (g, style, endAngle, angle);
        drawPointer (g, style.capRadius, angle);
    };

    return drawStrip (style, artwork::knobFrameCount, endAngle, drawFrame);
}

juce::Image drawSelectorStrip (const KnobStyle& style)
{
    const auto drawFrame = [&style] (juce::Graphics& g, float angle)
    {
        g.addTransform (juce::AffineTransform::translation (0.0f, 3.0f));
        drawCap (g, style.capRadius);
        drawPointer (g, style.capRadius, angle);

        for (const auto stop : { -selectorEndAngle, 0.0f, selectorEndAngle })
        {
            // Angles are compared with a margin since they come from float arithmetic. The stops
            // are 48 degrees apart, so at most one is lit.
            g.setColour (std::abs (stop - angle) < 0.01f ? style.accent : tickColour);
            // The selector has no arc: arcRadius is the distance of its dots and arcThickness
            // their diameter.
            g.fillEllipse (disc (style.arcThickness / 2.0f, polar (style.arcRadius, stop)));
        }
    };

    return drawStrip (style, artwork::filterModeFrameCount, selectorEndAngle, drawFrame);
}
