/*
 * Links the cube and the material box through the selected wall. Turning the cube only shows
 * another wall from the materials kept at the last show; choosing in the box reports an edit for
 * the wall that is lit.
 */
#include "synthesis/pages/room/MaterialSwitchComponent.h"

#include "synthesis/pages/PageLayout.h"
#include "synthesis/room/RoomMaterials.h"

namespace
{
// The order has to match the cube's faces and the wall keys, as one index serves all three.
constexpr std::array<const char*, numRoomWalls> wallNames { "FRONT WALL", "BACK WALL",  "CEILING",
                                                            "FLOOR",      "RIGHT WALL", "LEFT WALL" };
} // namespace

MaterialSwitchComponent::MaterialSwitchComponent (RoomEdit edit)
{
    // Ids are the material's index plus 1, since JUCE keeps id 0 for no selection. The first
    // material gets id 1 and is reported as 0.
    for (const auto& material : roomMaterials)
        materialBox.addItem (material.name, materialBox.getNumItems() + 1);

    materialBox.setName ("MaterialSwitch");
    materialBox.setLockable (false);
    materialBox.setJustificationType (juce::Justification::centred);
    materialBox.onChange = [this, edit]
    { edit (RoomKey::wall1 + cube.getSelectedWall(), materialBox.getSelectedId() - 1); };
    cube.onChange = [this] { showWall(); };

    for (auto* child : std::initializer_list<Component*> { &heading, &cube, &boxFrame, &materialBox })
        addAndMakeVisible (child);
}

void MaterialSwitchComponent::show (const RoomParameters& room)
{
    wallMaterials = room.wallMaterials;
    showWall();
}

void MaterialSwitchComponent::resized()
{
    using namespace synthesisLayout;
    constexpr int boxHeight = 28;

    auto area = getLocalBounds();
    heading.setBounds (area.removeFromTop (contentOffset).withHeight (headingHeight));

    area.reduce (bracketInset, 0);
    // As wide as the area is high, which makes the cube's place square.
    cube.setBounds (area.removeFromLeft (area.getHeight()));
    area.removeFromLeft (margin);

    boxFrame.setBounds (area.withSizeKeepingCentre (area.getWidth(), boxHeight));
    materialBox.setBounds (boxFrame.getBounds());
}

void MaterialSwitchComponent::showWall()
{
    const auto wall = cube.getSelectedWall();

    heading.setText (juce::String ("MATERIAL - ") + wallNames[wall]);
    // A notification here would report an edit whenever the cube is turned.
    materialBox.setSelectedId (wallMaterials[wall] + 1, juce::dontSendNotification);
}
