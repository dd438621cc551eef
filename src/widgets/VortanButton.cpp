/*
 * Draws a switch or a momentary button from two pictures, and ties the switch to a parameter. A
 * press or a turn of the wheel changes the toggle state, and clicked() then writes it as a
 * gesture; updateFromParameter() sets it silently, so nothing is written back. A momentary button
 * uses the same toggle state merely as its pressed look.
 */
#include "widgets/VortanButton.h"

#include "core/Gesture.h"
#include "core/VortanParameterBool.h"
#include "widgets/Artwork.h"

namespace vortan
{
namespace
{
/** A momentary button keeps its pressed look this long after the release, so that a quick click is seen. */
constexpr int pressedLookMs = 80;

constexpr float wheelThreshold = 0.01f;
} // namespace

VortanButton::VortanButton() : juce::Button ({}), LockableControl (static_cast<juce::Component&> (*this))
{
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
    setTriggeredOnMouseDown (true);
}

void VortanButton::setup (juce::RangedAudioParameter* newParameter, const juce::Image& normal,
                          const juce::Image& toggled, int x, int y)
{
    bind (newParameter);
    setLockable (newParameter != nullptr);
    setClickingTogglesState (true);
    place (normal, toggled, { x, y });
    updateFromParameter();
}

void VortanButton::setupWithImages (const juce::Image& normal, const juce::Image& pressed, int x, int y)
{
    setClickingTogglesState (false);
    place (normal, pressed, { x, y });
}

void VortanButton::place (const juce::Image& normal, const juce::Image& toggled, juce::Point<int> position)
{
    normalImage = normal;
    toggledImage = toggled;
    // Pictures of 80 by 40 give a button of 40 by 20. A null picture gives an empty size, so the
    // caller must set the bounds afterwards.
    setBounds ((normal.getBounds() / artwork::pixelsPerUnit).withPosition (position));
    repaint();
}

void VortanButton::updateFromParameter()
{
    if (getParameter() != nullptr)
        setToggleState (vortan::VortanParameterBool::isOn (getParameter()->getValue()), juce::dontSendNotification);
}

void VortanButton::clicked()
{
    if (getParameter() != nullptr)
        setValueAsGesture (*getParameter(), getToggleState() ? 1.0f : 0.0f);
}

void VortanButton::paintButton (juce::Graphics& g, bool, bool)
{
    const auto& image = getToggleState() && toggledImage.isValid() ? toggledImage : normalImage;

    if (image.isValid())
        artwork::drawSmoothly (
            g, image, juce::RectanglePlacement().appliedTo (image.getBounds().toFloat(), getLocalBounds().toFloat()));
}

void VortanButton::mouseDown (const juce::MouseEvent& event)
{
    if (isMenuClick (event) || event.mods.isCtrlDown())
    {
        // Returning before the base class sees the press keeps a menu click from switching the
        // button.
        showLockMenu();
        return;
    }

    if (isEnabled() && ! getClickingTogglesState())
    {
        // A timer left from the last release would cut this press's look short.
        stopTimer();
        setToggleState (true, juce::dontSendNotification);
    }

    juce::Button::mouseDown (event);
}

void VortanButton::mouseUp (const juce::MouseEvent& event)
{
    // Released 20 ms after the press, the button looks pressed for 100 ms in all.
    if (! getClickingTogglesState())
        startTimer (pressedLookMs);

    juce::Button::mouseUp (event);
}

void VortanButton::timerCallback()
{
    stopTimer();
    setToggleState (false, juce::dontSendNotification);
}

// setToggleState() ignores a state that already holds, so scrolling on in the same direction
// writes the parameter once.
void VortanButton::mouseWheelMove (const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel)
{
    // Scrolling past a momentary button must not fire its action.
    if (! getClickingTogglesState() || ! isEnabled())
        juce::Button::mouseWheelMove (event, wheel);
    else if (wheel.deltaY > wheelThreshold || wheel.deltaX < -wheelThreshold)
        setToggleState (true, juce::sendNotificationSync);
    else if (wheel.deltaY < -wheelThreshold || wheel.deltaX > wheelThreshold)
        setToggleState (false, juce::sendNotificationSync);
}
} // namespace vortan
