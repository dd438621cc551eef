#pragma once

#include "synthesis/pages/room/MaterialDropdownSwitcher.h"
#include "synthesis/pages/room/RoomEdit.h"
#include "widgets/RoundedBox.h"
#include "widgets/SectionHeading.h"
#include "widgets/VortanBox.h"

/** Chooses the material of each wall: the cube selects a wall, and the box beside it shows that wall's material. */
class MaterialSwitchComponent final : public juce::Component
{
public:
    explicit MaterialSwitchComponent (RoomEdit);

    void show (const RoomParameters&);

    void resized() override;

private:
    void showWall();

    std::array<int, numRoomWalls> wallMaterials {};

    SectionHeading heading { {} };
    MaterialDropdownSwitcher cube;
    vortan::RoundedBox boxFrame { vortan::RoundedBox::Style::field };
    vortan::VortanBox materialBox;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MaterialSwitchComponent)
};
