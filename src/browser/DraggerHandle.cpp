/*
 * Turns mouse movement into wanted positions without moving itself: the owner answers onMove by
 * placing the handle.
 */
#include "browser/DraggerHandle.h"

using juce::NullCheckedInvocation;

DraggerHandle::DraggerHandle (const juce::String& title, int homeXToUse) : homeX (homeXToUse)
{
    setTitle (title);
    setMouseCursor (juce::MouseCursor::LeftRightResizeCursor);
    setRepaintsOnMouseActivity (true);
}

void DraggerHandle::paint (juce::Graphics& g)
{
    g.setColour (juce::Colour (isMouseOverOrDragging() ? 0xffbbbbbb : 0x59bbbbbb));
    g.fillRoundedRectangle (getLocalBounds().toFloat(), 3.0f);
}

void DraggerHandle::mouseDown (const juce::MouseEvent& event)
{
    gripX = event.x;
    startX = getX();
}

void DraggerHandle::mouseDrag (const juce::MouseEvent& event)
{
    // event.x counts from the handle's present place, which the owner shifts during the drag,
    // hence getX(). At x = 158, held at 1, a mouse at 11 asks for 168.
    NullCheckedInvocation::invoke (onMove, getX() + event.x - gripX);
}

void DraggerHandle::mouseUp (const juce::MouseEvent&)
{
    // A plain click changes nothing and so is not reported.
    if (getX() != startX)
        NullCheckedInvocation::invoke (onMoveFinished);
}

void DraggerHandle::mouseDoubleClick (const juce::MouseEvent&)
{
    NullCheckedInvocation::invoke (onMove, homeX);
    NullCheckedInvocation::invoke (onMoveFinished);
}
