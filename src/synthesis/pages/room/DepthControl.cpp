/*
 * Puts a bar slider in a frame under a heading and reports its changes as edits of the reflection
 * depth.
 */
#include "synthesis/pages/room/DepthControl.h"

#include "synthesis/pages/PageLayout.h"

DepthControl::DepthControl (RoomEdit edit)
{
    slider.setTitle ("Reflection depth");
    // Steps of 1 keep the depth whole, and only the start of the room's own range is replaced.
    slider.setRange (getRoomValueRange (RoomKey::reflectionDepth).withStart (1.0), 1.0);
    slider.setColour (juce::Slider::textBoxOutlineColourId, juce::Colours::transparentBlack);
    slider.onValueChange = [this, edit] { edit (RoomKey::reflectionDepth, slider.getValue()); };

    addAndMakeVisible (heading);
    addAndMakeVisible (frame);
    addAndMakeVisible (slider);
}

void DepthControl::show (int reflectionDepth)
{
    // Without a notification, showing a room is not reported as an edit.
    slider.setValue (reflectionDepth, juce::dontSendNotification);
}

void DepthControl::resized()
{
    using namespace synthesisLayout;

    heading.setBounds (getLocalBounds().withHeight (headingHeight));
    frame.setBounds (getLocalBounds().removeFromBottom (fieldHeight).reduced (bracketInset, 0));
    slider.setBounds (frame.getBounds().reduced (2));
}
