/*
 * Draws small vector icons in place of a button's caption. drawListIcon() looks the text up in a
 * table of keys and calls the function beside the matching one with the button's size and toggle
 * state. Those functions set no colour, so the caller has to choose it first. Many of them combine
 * fixed margins with fractions of the size, so a different button size shifts their proportions.
 */
#include "widgets/ListIcons.h"

#include <array>
#include <cmath>
#include <span>
#include <utility>

namespace
{
constexpr float strokeThickness = 1.5f;

struct IconBox
{
    float w, h;
    bool on;
};

void stroke (juce::Graphics& g, const juce::Path& path)
{
    g.strokePath (path, juce::PathStrokeType (strokeThickness));
}

void addPolyline (juce::Path& path, std::initializer_list<juce::Point<float>> points)
{
    path.startNewSubPath (*points.begin());

    for (const auto& point : std::span (points).subspan (1))
        path.lineTo (point);
}

void drawMinus (juce::Graphics& g, IconBox box)
{
    // Rounding down keeps the length to whole pixels: a width of 30 gives 7.69, and so 7.
    const auto length = std::floor (box.w / 3.9f);
    g.fillRect (juce::Rectangle<float> (box.w, box.h).withSizeKeepingCentre (length, strokeThickness));
}

void drawImport (juce::Graphics& g, IconBox box)
{
    const auto trayWidth = std::floor (box.w / 2.2f);
    const auto left = (box.w - trayWidth) / 2, right = left + trayWidth;
    const auto rim = box.h / 1.75f, floor = box.h / 1.3f;

    juce::Path path;
    addPolyline (path, { { left, rim }, { left, floor }, { right, floor }, { right, rim } });
    // The arrow joins the path as an outline, so the stroke traces its edge and doesn't fill it.
    path.addArrow ({ box.w / 2, box.h / 5.3f, box.w / 2, box.h / 2 }, 0.5f, 3.2f, 2.3f);
    stroke (g, path);
}

void drawDeselect (juce::Graphics& g, IconBox box)
{
    constexpr std::array dashes { 3.0f, 3.0f };
    const auto square = juce::Rectangle<float> (box.w, box.h).reduced (7.0f);
    const std::array corners { square.getTopLeft(), square.getTopRight(), square.getBottomRight(),
                               square.getBottomLeft() };

    // The remainder wraps the last corner round to the first, so i = 3 joins bottom left to top
    // left and closes the square.
    for (size_t i = 0; i < corners.size(); ++i)
        g.drawDashedLine ({ corners[i], corners[(i + 1) % corners.size()] }, dashes.data(), (int) dashes.size());
}

void drawBrowserSize (juce::Graphics& g, IconBox box)
{
    const std::array inwards { juce::Line<float> (box.w - 5, 5, box.w / 2 + 4, box.h / 2 - 1),
                               juce::Line<float> (5, box.h - 5, box.w / 2 - 3, box.h / 2 + 1) };

    // The head sits at a line's end. In a box of 40 by 40 the first line runs from (35, 5) to (24,
    // 19), towards the middle, so the arrows point inwards when the button is on and outwards when
    // it is off.
    for (const auto& line : inwards)
        g.drawArrow (box.on ? line : line.reversed(), strokeThickness, 5.0f, 4.0f);
}

void drawPlayOrStop (juce::Graphics& g, IconBox box)
{
    juce::Path path;

    // Both sides of the stop sign come from the width, which keeps it square even if the button
    // isn't.
    if (box.on)
        path.addRoundedRectangle (11.0f, 10.0f, box.w - 22, box.w - 22, 2.0f);
    else
        path.addTriangle (12.0f, 10.5f, 12.0f, box.h - 11, box.w - 12, std::floor (box.h / 2));

    g.fillPath (path);
}

void drawCamera (juce::Graphics& g, IconBox box)
{
    const auto centre = box.w / 2;

    juce::Path path;
    path.addRoundedRectangle (7.5f, 9.75f, box.w / 1.9f, box.h / 2.4f, 3.0f);
    addPolyline (path,
                 { { centre - 3, 9.5f }, { centre - 2.5f, 7.5f }, { centre + 2.5f, 7.5f }, { centre + 3, 9.5f } });
    path.addEllipse (13.25f, 14.0f, box.w - 27, box.h - 26);
    stroke (g, path);
}

void drawDirection (juce::Graphics& g, IconBox box)
{
    const auto middle = std::floor (box.h / 2);

    juce::Path path;
    path.addTriangle (box.w - 9.5f, middle, 15.5f, 11.0f, 15.5f, box.h - 11.5f);
    path.addTriangle (box.w - 15.5f, middle, 9.5f, 11.0f, 9.5f, box.h - 11.5f);

    // Scaling by -1 throws the shape to the left of zero, and the shift by the width brings it
    // back: in a width of 40, x = 9.5 becomes -9.5 and then 30.5.
    const auto mirrored = juce::AffineTransform::scale (-1.0f, 1.0f).translated (box.w, 0.0f);
    g.fillPath (path, box.on ? mirrored : juce::AffineTransform());
}

void drawPhase (juce::Graphics& g, IconBox box)
{
    juce::Path path;
    path.addEllipse (12.0f, 12.0f, box.w - 24, box.h - 23);
    addPolyline (path, { { 11.0f, box.h - 10 }, { box.w - 11, 11.0f } });
    stroke (g, path);
}

/** For a button whose body colour says it all. */
void drawNothing (juce::Graphics&, IconBox) {}

constexpr std::pair<const char*, void (*) (juce::Graphics&, IconBox)> icons[] {
    { "-", drawMinus },
    { "import_icon", drawImport },
    { "deselect_icon", drawDeselect },
    { "browserSize_icon", drawBrowserSize },
    { "play_icon", drawPlayOrStop },
    { "photo_icon", drawCamera },
    { "reverse_icon", drawDirection },
    { "phase_icon", drawPhase },
    { "irEnable_icon", drawNothing },
};
} // namespace

bool drawListIcon (juce::Graphics& g, const juce::Button& button)
{
    for (const auto& [key, draw] : icons)
    {
        if (button.getButtonText() == key)
        {
            draw (g, { (float) button.getWidth(), (float) button.getHeight(), button.getToggleState() });
            // True even if drawNothing() ran, so that the caller doesn't print the key as a
            // caption.
            return true;
        }
    }

    return false;
}
