/*
 * Joins the views of the room editor to the room that the renderer holds. applyEdit writes a value
 * to the renderer, pulls the positions inside if the size has changed, and then shows the whole
 * room again, so that the sliders, the plane and the other controls agree. Showing sends no
 * notifications, which keeps it from setting off further edits.
 */
#include "synthesis/pages/room/SpaceSimulatorMainComponent.h"

#include "synthesis/pages/PageLayout.h"
#include "widgets/Palette.h"

namespace
{
constexpr DimensionControlSection::AxisLabels positionLabels { "X", "Y", "Z" }, sizeLabels { "W", "H", "L" };
} // namespace

SpaceSimulatorMainComponent::SpaceSimulatorMainComponent (BackgroundProcess& rendererToEdit)
    : renderer (rendererToEdit),
      sourceSection ("SOURCE", RoomKey::sourceX, positionLabels, PositionPlane::sourceColour, edit),
      listenerSection ("LISTENER", RoomKey::listenerX, positionLabels, PositionPlane::listenerColour, edit),
      roomSection ("ROOM", RoomKey::roomX, sizeLabels, Palette::indicator, edit)
{
    // The toggle's state reaches the room as a number, 1 for on and 0 for off.
    lateReflectionsToggle.onClick = [this] { edit (RoomKey::lateReflections, lateReflectionsToggle.getToggleState()); };
    stereoToggle.onClick = [this] { edit (RoomKey::spatialMode, stereoToggle.getToggleState()); };

    for (auto* child :
         std::initializer_list<Component*> { &plane, &sourceSection, &listenerSection, &roomSection, &materialSwitch,
                                             &depthControl, &lateReflectionsToggle, &stereoToggle })
        addAndMakeVisible (child);

    renderer.addChangeListener (this);
    showRoom();
}

SpaceSimulatorMainComponent::~SpaceSimulatorMainComponent()
{
    // The renderer outlives this component and must not be left with a pointer to it.
    renderer.removeChangeListener (this);
}

void SpaceSimulatorMainComponent::resized()
{
    using namespace synthesisLayout;
    constexpr int planeWidth = 236, columnWidth = 176, sectionHeight = 94, depthHeight = 45;

    auto area = getLocalBounds();
    plane.setBounds (area.removeFromLeft (planeWidth));

    auto upper = area.withHeight (sectionHeight);
    // The page places this component at upperRowY, so the lower row starts at 146 - 31 = 115 here.
    auto lower = upper.withY (lowerRowY - upperRowY);
    // Each call cuts 190 pixels off the row and leaves out the first 14 as the gap, so the order
    // of the calls is the order of the columns.
    const auto nextColumn = [] (juce::Rectangle<int>& row)
    { return row.removeFromLeft (margin + columnWidth).withTrimmedLeft (margin); };

    sourceSection.setBounds (nextColumn (upper));
    roomSection.setBounds (nextColumn (upper));
    listenerSection.setBounds (nextColumn (lower));
    materialSwitch.setBounds (lower.withTrimmedLeft (margin));

    upper.removeFromLeft (margin);
    depthControl.setBounds (upper.removeFromTop (depthHeight));
    upper = upper.withTrimmedTop (2).reduced (bracketInset, 0);

    for (auto* toggle : { &lateReflectionsToggle, &stereoToggle })
        toggle->setBounds (upper.removeFromTop (toggleHeight));
}

void SpaceSimulatorMainComponent::showRoom()
{
    // The views are filled from the renderer rather than from the edit, so they show what it has
    // actually kept.
    const auto room = renderer.getRoom();

    // The ranges come first, or a position in a larger room would be cut to the old one.
    sourceSection.confineTo (room.size);
    listenerSection.confineTo (room.size);

    roomSection.show (room.size);
    sourceSection.show (room.source);
    listenerSection.show (room.listener);
    plane.show (room);
    materialSwitch.show (room);
    depthControl.show (room.reflectionDepth);
    lateReflectionsToggle.setToggleState (room.lateReflections, juce::dontSendNotification);
    stereoToggle.setToggleState (room.spatialMode, juce::dontSendNotification);
}

void SpaceSimulatorMainComponent::applyEdit (RoomKey key, double value)
{
    renderer.setValue (key, value);

    // This relies on the keys of the room's size coming first, from 0 and in the order of the
    // axes: the key's number then serves as the axis.
    if (key <= RoomKey::roomZ)
        keepPositionsInside (static_cast<size_t> (key));

    showRoom();
    // The owner hears of the edit last, when the room and the views are up to date.
    juce::NullCheckedInvocation::invoke (onEdit);
}

void SpaceSimulatorMainComponent::keepPositionsInside (size_t axis)
{
    // The new size must already be stored. If a room shrinks from 6 to 4 m along this axis, half
    // is 2: a source at 2.5 moves to 2, and a listener at -1 stays.
    const auto half = renderer.getValue (RoomKey::roomX + axis) / 2.0;

    for (const auto key : { RoomKey::sourceX + axis, RoomKey::listenerX + axis })
        renderer.setValue (key, std::clamp (renderer.getValue (key), -half, half));
}
