#pragma once

#include "synthesis/pages/room/RoomEdit.h"
#include "widgets/SectionHeading.h"

/** A slider for each axis, under a heading: the size of the room, or a position in it. */
class DimensionControlSection final : public juce::Component
{
public:
    using AxisLabels = std::array<const char*, numRoomAxes>;

    /** @param firstKey  the key of the x axis */
    DimensionControlSection (const juce::String& title, RoomKey firstKey, AxisLabels, juce::Colour track, RoomEdit);

    /** Narrows the sliders to the inside of a room of this size. */
    void confineTo (const RoomVector& roomSize);

    void show (const RoomVector& metres);

    void paint (juce::Graphics&) override;
    void resized() override;
    void parentHierarchyChanged() override;

private:
    const AxisLabels axisLabels;
    SectionHeading heading;
    std::array<juce::Slider, numRoomAxes> sliders;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DimensionControlSection)
};
