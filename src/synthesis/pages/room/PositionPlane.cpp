/*
 * Draws the room as a slanted box and turns drags and wheel moves into edits of the listener's or
 * the source's position. Painting, hit tests and dragging share the projection that getProjection
 * computes afresh from the component's bounds and the room's size. An edit does not write the
 * stored position; the elements change when show is called with the new room.
 */
#include "synthesis/pages/room/PositionPlane.h"

#include "widgets/Palette.h"

namespace
{
constexpr size_t xAxis = 0, yAxis = 1, zAxis = 2;

// More than half a marker, so a marker centred on the edge of the box still fits in the component.
constexpr float padding = 14.0f;
constexpr float markerSize = 11.0f;
// In square pixels: a ring can be grabbed from just under 9 pixels away.
constexpr float grabDistanceSquared = 80.0f;

/** A metre of depth is drawn at half its length and at 45 degrees. */
constexpr float foreshortening = 0.5f / juce::MathConstants<float>::sqrt2;

const juce::Colour faceColour { 0x4c4682b4 };
const juce::Colour distantColour { 0xff808080 };

juce::Rectangle<float> markerAt (juce::Point<float> centre)
{
    return juce::Rectangle (markerSize, markerSize).withCentre (centre);
}
} // namespace

PositionPlane::PositionPlane (RoomEdit editToReport) : edit (std::move (editToReport)) {}

void PositionPlane::show (const RoomParameters& room)
{
    roomSize = room.size;
    elements[0].position = room.listener;
    elements[1].position = room.source;
    repaint();
}

PositionPlane::Projection PositionPlane::getProjection() const
{
    const auto area = getLocalBounds().toFloat().reduced (padding);
    const auto slant = roomSize[zAxis] * foreshortening;
    // The drawing is as wide as the room's width plus the slant, and as high as its height plus
    // the slant; the tighter fit decides. In 208 x 181 pixels, a room of 5 x 3 x 4 m has a slant
    // of 1.41 m and is limited by its width: 208 / 6.41 gives about 32.4 pixels per metre.
    const auto scale =
        std::min (area.getWidth() / (roomSize[xAxis] + slant), area.getHeight() / (roomSize[yAxis] + slant));

    const auto depth = slant * scale;
    const auto front = area.withSizeKeepingCentre (roomSize[xAxis] * scale, roomSize[yAxis] * scale);
    // The back face reaches down and to the right by the depth, so moving the front back by half
    // of it centres the whole box.
    return { scale, front.translated (-depth / 2.0f, -depth / 2.0f), depth };
}

juce::Point<float> PositionPlane::projectOntoFront (const RoomVector& position) const
{
    const auto projection = getProjection();
    // Both axes run against those of the screen, hence the subtraction. At 32.4 pixels per metre,
    // x = 1 and y = 0.5 fall 32.4 pixels left of the centre and 16.2 above it.
    return projection.front.getCentre() - juce::Point (position[xAxis], position[yAxis]) * projection.pixelsPerMetre;
}

void PositionPlane::paint (juce::Graphics& g)
{
    constexpr float cornerSize = 2.0f;
    const auto frame = getLocalBounds().toFloat().reduced (0.5f);

    g.setColour (Palette::field);
    g.fillRoundedRectangle (frame, cornerSize);
    g.setColour (Palette::outline);
    g.drawRoundedRectangle (frame, cornerSize, 1.0f);

    const auto projection = getProjection();
    paintBox (g, projection);

    for (const auto& element : elements)
        paintElement (g, projection, element);
}

void PositionPlane::paintBox (juce::Graphics& g, const Projection& projection) const
{
    const auto& front = projection.front;
    const juce::Point toBack (projection.depth, projection.depth);

    // An outline lies inside its rectangle, and has to meet the edges that run from the corners.
    constexpr float halfLine = 0.5f;

    g.setColour (juce::Colours::white.interpolatedWith (distantColour, 0.8f));
    // The back is drawn before the front, whose translucent fill then lies over it.
    g.drawRect ((front + toBack).expanded (halfLine));

    for (const auto corner : { front.getTopLeft(), front.getTopRight(), front.getBottomLeft(), front.getBottomRight() })
        g.drawLine ({ corner, corner + toBack });

    g.setColour (faceColour);
    g.fillRect (front);
    g.setColour (juce::Colours::white);
    g.drawRect (front.expanded (halfLine));
}

void PositionPlane::paintElement (juce::Graphics& g, const Projection& projection, const Element& element) const
{
    // 0 at the front face and 1 at the back: in a room 4 m long, z = 1 gives 0.75, and the dot is
    // moved by three quarters of the depth both ways.
    const auto remoteness = element.position[zAxis] / roomSize[zAxis] + 0.5f;
    const auto offset = remoteness * projection.depth;
    const auto onFront = projectOntoFront (element.position);
    const auto inRoom = onFront.translated (offset, offset);

    // The floor and the side wall are shifted by the same offset, so the guides end on them at the
    // element's own depth.
    const auto onFloor = inRoom.withY (projection.front.getBottom() + offset);
    const auto onSide = inRoom.withX (projection.front.getX() + offset);
    constexpr std::array dashes { 5.0f, 5.0f };

    g.setColour (distantColour);

    for (const auto guide : { juce::Line (inRoom, onFloor), juce::Line (inRoom, onSide), juce::Line (onFront, inRoom) })
        g.drawDashedLine (guide, dashes.data(), static_cast<int> (dashes.size()));

    // The dot fades towards grey as it recedes, while the ring keeps its full colour on the front
    // face.
    g.setColour (element.colour.interpolatedWith (distantColour, remoteness));
    g.fillEllipse (markerAt (inRoom));
    g.setColour (element.colour);
    g.drawEllipse (markerAt (onFront), 1.0f);
}

std::optional<size_t> PositionPlane::findElementAt (juce::Point<float> point) const
{
    std::optional<size_t> nearest;
    // The limit shrinks to the nearest distance so far, and the strict comparison leaves a tie
    // with the earlier element.
    auto limit = grabDistanceSquared;

    for (size_t index = 0; index < elements.size(); ++index)
    {
        if (const auto squared = projectOntoFront (elements[index].position).getDistanceSquaredFrom (point);
            squared < limit)
        {
            nearest = index;
            limit = squared;
        }
    }

    return nearest;
}

void PositionPlane::mouseMove (const juce::MouseEvent& event)
{
    setMouseCursor (findElementAt (event.position) ? juce::MouseCursor::PointingHandCursor
                                                   : juce::MouseCursor::NormalCursor);
}

void PositionPlane::mouseDown (const juce::MouseEvent& event)
{
    // A press away from both rings lets go, after which the wheel does nothing. Releasing the
    // button does not clear the choice.
    grabbed = findElementAt (event.position);
}

void PositionPlane::mouseDrag (const juce::MouseEvent& event)
{
    if (! grabbed)
        return;

    const auto projection = getProjection();
    // This inverts projectOntoFront, and puts the centre of the ring under the pointer.
    const auto metres = (projection.front.getCentre() - event.position) / projection.pixelsPerMetre;

    moveGrabbedElement (xAxis, metres.x);
    moveGrabbedElement (yAxis, metres.y);
}

void PositionPlane::mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
{
    constexpr float metresPerTurn = 2.0f, smallestStep = 0.0001f;

    // The stronger direction of the wheel counts, with the sideways one negated.
    const auto turn = std::abs (wheel.deltaX) > std::abs (wheel.deltaY) ? -wheel.deltaX : wheel.deltaY;
    const auto delta = turn * (wheel.isReversed ? -metresPerTurn : metresPerTurn);

    // A turn of 0.25 moves by 0.5 m. Smaller moves than 0.0001 m are raised to that step, with
    // their sign kept.
    if (grabbed && delta != 0.0f)
        moveGrabbedElement (zAxis, elements[*grabbed].position[zAxis]
                                       + std::copysign (std::max (std::abs (delta), smallestStep), delta));
}

void PositionPlane::moveGrabbedElement (size_t axis, float metres)
{
    // The caller has to make sure that an element is grabbed. In a room 5 m wide, x stays within
    // -2.5 and 2.5.
    const auto half = roomSize[axis] / 2.0f;
    edit (elements[*grabbed].firstKey + axis, std::clamp (metres, -half, half));
}
