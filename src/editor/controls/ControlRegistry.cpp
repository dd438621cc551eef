/*
 * Keeps plain pointers to the controls that the sections register, in one list for what they share
 * and one for each kind, and runs the same step over a whole list. A control that has joined is
 * not taken out again, so it must exist for as long as these calls can come.
 */
#include "editor/controls/ControlRegistry.h"

#include "services/UserSettings.h"

void ControlRegistry::add (vortan::VortanKnob& knob)
{
    knobs.push_back (&knob);
    enrol (knob);
}

void ControlRegistry::add (vortan::VortanButton& button)
{
    buttons.push_back (&button);
    enrol (button);
}

void ControlRegistry::add (vortan::VortanBox& box)
{
    boxes.push_back (&box);
    enrol (box);
}

void ControlRegistry::enrol (vortan::LockableControl& control)
{
    controls.push_back (&control);
    // The locks go by the parameter's name, which is read here, so the parameter must not be null.
    locks.add (control, { control.getParameter() });
}

void ControlRegistry::refresh()
{
    locks.refresh();

    for (auto* control : controls)
        control->updateFromParameter();
}

void ControlRegistry::applySettings (const UserSettings& settings)
{
    for (auto* knob : knobs)
    {
        knob->setLeftHandedMouse (settings.leftHandedMouse);
        knob->setChangeNotificationOnlyOnRelease (settings.updateParametersOnMouseRelease);
    }

    for (auto* button : buttons)
        button->setLeftHandedMouse (settings.leftHandedMouse);
}

void ControlRegistry::closeValueEditors()
{
    for (auto* knob : knobs)
        knob->closeValueEditor();
}

void ControlRegistry::randomize()
{
    // Draws 0 to 99 and divides by 100, so a knob gets 0.00 to 0.99 and never 1.
    constexpr int knobPositions = 100;

    for (auto* knob : knobs)
        if (! knob->isLocked())
            knob->setValue ((double) random.nextInt (knobPositions) / knobPositions, juce::sendNotificationSync);

    for (auto* button : buttons)
        if (! button->isLocked())
            button->setToggleState (random.nextBool(), juce::sendNotificationSync);

    // The upper end is exclusive: five items give an index from 1 to 4. The range needs at least
    // two items, or it is empty.
    for (auto* box : boxes)
        if (! box->isLocked())
            box->setSelectedItemIndex (random.nextInt ({ 1, box->getNumItems() }), juce::sendNotificationSync);
}
