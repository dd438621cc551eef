/*
 * Makes a label clickable, with a hand cursor to match, while onClick is set.
 */
#include "widgets/VortanLabel.h"

juce::MouseCursor VortanLabel::getMouseCursor()
{
    return onClick != nullptr ? juce::MouseCursor::PointingHandCursor : juce::Label::getMouseCursor();
}

void VortanLabel::mouseDown (const juce::MouseEvent&)
{
    if (onClick != nullptr)
        onClick();
}
