/*
 * Builds one slider per axis and reports each change under the key of that axis. For a position,
 * confineTo has to run before show, since a slider cuts a value to the range it has at that
 * moment. Showing a value sends no notification, so only the user's changes become edits.
 */
#include "synthesis/pages/room/DimensionControlSection.h"

#include "synthesis/pages/PageLayout.h"
#include "widgets/Fonts.h"
#include "widgets/Palette.h"

namespace
{
constexpr double intervalMetres = 0.0001;
constexpr int labelWidth = 18;
} // namespace

DimensionControlSection::DimensionControlSection (const juce::String& title, RoomKey firstKey, AxisLabels labels,
                                                  juce::Colour track, RoomEdit edit)
    : axisLabels (labels), heading (title)
{
    addAndMakeVisible (heading);

    for (size_t axis = 0; axis < numRoomAxes; ++axis)
    {
        auto& slider = sliders[axis];
        // The keys of one vector follow each other in the order of the axes, so the first key and
        // the axis give the right one.
        const auto key = firstKey + axis;

        slider.setTitle (title + " " + axisLabels[axis]);
        slider.setTextBoxStyle (juce::Slider::NoTextBox, true, 0, 0);
        slider.setColour (juce::Slider::trackColourId, track);
        slider.setRange (getRoomValueRange (key), intervalMetres);
        slider.textFromValueFunction = [] (double metres) { return juce::String (metres, 2) + " m"; };
        // The reference stays valid because the slider is an element of a member array and owns
        // this callback.
        slider.onValueChange = [&slider, key, edit] { edit (key, slider.getValue()); };
        addAndMakeVisible (slider);
    }
}

void DimensionControlSection::confineTo (const RoomVector& roomSize)
{
    // The origin is the centre of the room: a width of 6 m allows -3 to 3.
    for (size_t axis = 0; axis < numRoomAxes; ++axis)
        sliders[axis].setRange (-roomSize[axis] / 2.0, roomSize[axis] / 2.0, intervalMetres);

    // A new range moves a thumb whose value stays the same.
    repaint();
}

void DimensionControlSection::show (const RoomVector& metres)
{
    for (size_t axis = 0; axis < numRoomAxes; ++axis)
        sliders[axis].setValue (metres[axis], juce::dontSendNotification);
}

void DimensionControlSection::paint (juce::Graphics& g)
{
    g.setColour (Palette::pageText);
    g.setFont (Fonts::regular (synthesisLayout::fontHeight));

    for (size_t axis = 0; axis < numRoomAxes; ++axis)
        g.drawText (axisLabels[axis], sliders[axis].getBounds().withX (0).withWidth (labelWidth),
                    juce::Justification::centred);
}

void DimensionControlSection::resized()
{
    using namespace synthesisLayout;

    auto area = getLocalBounds();
    heading.setBounds (area.removeFromTop (contentOffset).withHeight (headingHeight));

    // At a height of 94, 75 pixels remain under the heading, which makes three rows of 25.
    const auto rowHeight = area.getHeight() / static_cast<int> (numRoomAxes);

    for (auto& slider : sliders)
        slider.setBounds (area.removeFromTop (rowHeight).withTrimmedLeft (labelWidth));
}

void DimensionControlSection::parentHierarchyChanged()
{
    // The popup needs the parent, which does not exist yet in the constructor.
    for (auto& slider : sliders)
        slider.setPopupDisplayEnabled (true, false, getParentComponent());
}
