/*
 * Draws a cube on a disc as a wire frame with the selected wall filled in, and steps through the
 * walls on a click. Corners are projected in units of the cube, and one transform then scales and
 * moves the paths onto the disc.
 */
#include "synthesis/pages/room/MaterialDropdownSwitcher.h"

#include "widgets/Palette.h"

namespace
{
/** The corners of a unit cube round the origin, with y upwards. */
constexpr std::array<RoomVector, 8> corners { { { 0.5f, 0.5f, 0.5f },
                                                { -0.5f, 0.5f, 0.5f },
                                                { 0.5f, 0.5f, -0.5f },
                                                { -0.5f, 0.5f, -0.5f },
                                                { -0.5f, -0.5f, 0.5f },
                                                { 0.5f, -0.5f, 0.5f },
                                                { 0.5f, -0.5f, -0.5f },
                                                { -0.5f, -0.5f, -0.5f } } };

using Face = std::array<size_t, 4>;

/** Front, back, ceiling, floor, right and left. */
constexpr std::array<Face, numRoomWalls> faces {
    { { 0, 1, 4, 5 }, { 2, 3, 7, 6 }, { 0, 1, 3, 2 }, { 4, 5, 6, 7 }, { 0, 2, 6, 5 }, { 1, 3, 7, 4 } }
};

/** An orthographic view from (1, 0.8, 1) towards the origin. No corner falls further than 1 from the centre. */
juce::Point<float> project (const RoomVector& corner)
{
    // The eye is sqrt2 away horizontally and 0.8 up, so the view looks down at about 29.5 degrees.
    constexpr auto sqrt2 = juce::MathConstants<float>::sqrt2;
    const auto elevation = std::atan (0.8f / sqrt2);
    const auto [x, y, z] = corner;

    // Screen y grows downwards, so height is subtracted. Corner (0.5, 0.5, -0.5) falls at about
    // (0.71, -0.44), 0.83 from the centre.
    return { (x - z) / sqrt2, (x + z) / sqrt2 * std::sin (elevation) - y * std::cos (elevation) };
}

void addFace (juce::Path& path, const Face& face)
{
    // Starting at the last corner lets the loop draw all four sides: 5, 0, 1, 4, 5 for the front.
    path.startNewSubPath (project (corners[face.back()]));

    for (const auto corner : face)
        path.lineTo (project (corners[corner]));

    path.closeSubPath();
}
} // namespace

MaterialDropdownSwitcher::MaterialDropdownSwitcher()
{
    setTooltip ("Click to choose the next wall");
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
    setRepaintsOnMouseActivity (true);
}

void MaterialDropdownSwitcher::paint (juce::Graphics& g)
{
    const auto diameter = static_cast<float> (std::min (getWidth(), getHeight())) - 1.0f;
    const auto disc = getLocalBounds().toFloat().withSizeKeepingCentre (diameter, diameter);

    g.setColour (Palette::field);
    g.fillEllipse (disc);
    g.setColour (Palette::outline);
    g.drawEllipse (disc, 1.0f);

    // The farthest corner lands 0.83 * 0.45, or about 0.37 diameters, from the centre, inside the
    // radius of 0.5.
    const auto toDisc = juce::AffineTransform::scale (0.45f * diameter).translated (disc.getCentre());
    juce::Path litWall, edges;
    addFace (litWall, faces[selectedWall]);

    for (const auto& face : faces)
        addFace (edges, face);

    g.setColour (juce::Colour (0xccffffff));
    g.fillPath (litWall, toDisc);
    g.setColour (juce::Colours::white);
    g.strokePath (edges, { isMouseOver() ? 1.5f : 1.0f, juce::PathStrokeType::curved }, toDisc);
}

void MaterialDropdownSwitcher::mouseDown (const juce::MouseEvent& event)
{
    // Adding numRoomWalls - 1 steps back without taking an unsigned index below zero: from wall 0
    // of six, (0 + 5) % 6 gives 5.
    selectedWall = (selectedWall + (event.mods.isRightButtonDown() ? numRoomWalls - 1 : 1)) % numRoomWalls;
    repaint();
    // The selection has changed by now, so a listener that asks for the wall gets the new one.
    juce::NullCheckedInvocation::invoke (onChange);
}
