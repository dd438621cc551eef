/*
 * Turns drags, wheel moves, clicks and typed text into normalised parameter values, and draws the
 * matching frame of a film strip. Changes reach the parameter through valueChanged(), inside the
 * gesture that startedDragging() opened if there is one. jumpTo() serves the changes that are no
 * drag, and wraps them in a drag notification so that they take the same path. While interacting
 * is set, updateFromParameter() leaves the knob to the mouse. The value bubble and the text field
 * take turns: showing one dismisses the other.
 */
#include "widgets/VortanKnob.h"

#include "widgets/Artwork.h"
#include "widgets/KnobBubbles.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vortan
{
namespace
{
// How long the bubble stays before it fades.
constexpr int stayAfterDragMs = 500;
constexpr int stayAfterJumpMs = 600;

constexpr int bubbleTextLength = 4;
constexpr int editorTextLength = 12;
} // namespace

VortanKnob::VortanKnob()
    : juce::Slider (RotaryHorizontalVerticalDrag, NoTextBox), LockableControl (static_cast<juce::Component&> (*this))
{}

// Defined here, where the bubble classes are complete, as unique_ptr needs to delete them.
VortanKnob::~VortanKnob() = default;

void VortanKnob::setup (juce::RangedAudioParameter* newParameter, const juce::Image& newFilmStrip, int newNumFrames,
                        int x, int y)
{
    bind (newParameter);
    setLockable (newParameter != nullptr);

    if (newParameter != nullptr)
    {
        // Five steps give an interval of 0.25, and a single step does not divide by zero. An
        // interval of 0 leaves the knob continuous.
        setRange (0.0, 1.0, newParameter->isDiscrete() ? 1.0 / std::max (1, newParameter->getNumSteps() - 1) : 0.0);
        setDoubleClickReturnValue (true, newParameter->getDefaultValue());
        updateFromParameter();
    }
    else
    {
        setRange (0.0, 1.0, 0.001);
        setDoubleClickReturnValue (true, 0.5);
        setValue (0.5, juce::dontSendNotification);
    }

    filmStrip = newFilmStrip;
    // At least 1, because both the size below and paint() divide by it.
    numFrames = std::max (1, newNumFrames);
    setBounds (x, y, filmStrip.getWidth() / artwork::pixelsPerUnit,
               filmStrip.getHeight() / numFrames / artwork::pixelsPerUnit);
    repaint();
}

void VortanKnob::updateFromParameter()
{
    if (getParameter() != nullptr && ! interacting)
        setValue (getParameter()->getValue(), juce::dontSendNotification);
}

juce::String VortanKnob::getTextFromValue (double value)
{
    return getParameter() != nullptr ? getParameter()->getText ((float) value, bubbleTextLength) : "na";
}

void VortanKnob::paint (juce::Graphics& g)
{
    if (filmStrip.isNull())
        return;

    const auto frameHeight = filmStrip.getHeight() / numFrames;
    // Rounds down: with 101 frames, 0.5 shows frame 50 and 0.996 frame 99, so the last frame
    // appears only at the very top.
    const auto frame = (int) (valueToProportionOfLength (getValue()) * (numFrames - 1));

    artwork::drawSmoothly (g, filmStrip.getClippedImage ({ 0, frame * frameHeight, filmStrip.getWidth(), frameHeight }),
                           getLocalBounds().toFloat());
}

void VortanKnob::visibilityChanged()
{
    // The bubbles belong to the window, and would otherwise stay behind on another page.
    if (! isVisible())
        closeValueEditor();
}

//==============================================================================
void VortanKnob::startedDragging()
{
    if (getParameter() != nullptr && ! gesture.has_value())
        gesture.emplace (*getParameter());
}

void VortanKnob::stoppedDragging()
{
    gesture.reset();
}

void VortanKnob::valueChanged()
{
    if (gesture.has_value())
        gesture->setValue ((float) getValue());
    else if (getParameter() != nullptr)
        setValueAsGesture (*getParameter(), (float) getValue());
}

void VortanKnob::jumpTo (double value)
{
    // Slider::setValue() reports only a change. If the knob still showed 0.5 while the parameter
    // had moved to 0.8, a jump to 0.5 would otherwise be lost.
    updateFromParameter();

    const ScopedDragNotification drag (*this);
    setValue (value, juce::sendNotificationSync);
}

//==============================================================================
void VortanKnob::mouseDown (const juce::MouseEvent& event)
{
    if (! isEnabled())
        return;

    // The first three branches leave interacting unset, so mouseDrag() and mouseUp() ignore the
    // rest of such a press.
    if (event.mods.isAltDown())
    {
        jumpTo (getDoubleClickReturnValue());
    }
    else if (event.mods.isShiftDown() && getParameter() != nullptr)
    {
        openValueEditor();
    }
    else if (isMenuClick (event))
    {
        showMenu();
    }
    else
    {
        // Must come before the flag is set, which turns updateFromParameter() off. The drag then
        // starts from the parameter's present value.
        updateFromParameter();
        interacting = true;
        juce::Slider::mouseDown (event);
        showBubble();
    }
}

void VortanKnob::mouseDrag (const juce::MouseEvent& event)
{
    if (! interacting)
        return;

    juce::Slider::mouseDrag (event);
    showBubble();
}

void VortanKnob::mouseUp (const juce::MouseEvent& event)
{
    if (! std::exchange (interacting, false))
        return;

    if (bubble != nullptr)
        bubble->fadeOutAfter (stayAfterDragMs);

    juce::Slider::mouseUp (event);
}

void VortanKnob::mouseDoubleClick (const juce::MouseEvent& event)
{
    // Shift-click has already opened the text field, and a reset would close it again.
    if (! isEnabled() || isMenuClick (event) || event.mods.isShiftDown())
        return;

    jumpTo (getDoubleClickReturnValue());
    flashBubble();
}

void VortanKnob::mouseWheelMove (const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel)
{
    if (! isEnabled() || interacting)
    {
        // The base Component passes the event on to the parent, so a page can still scroll over a
        // disabled knob.
        juce::Component::mouseWheelMove (event, wheel);
        return;
    }

    updateFromParameter();

    if (getParameter() != nullptr && getParameter()->isDiscrete())
        stepWithWheel (wheel);
    else
        juce::Slider::mouseWheelMove (event, wheel);

    flashBubble();
}

// Works in whole steps and wraps round. With 4 steps, 2/3 is step 2; one up gives 3, or 1.0, and
// the next gives 4 modulo 4, or 0.0. At least two steps are assumed, to keep the divisor above
// zero.
void VortanKnob::stepWithWheel (const juce::MouseWheelDetails& wheel)
{
    const auto numSteps = std::max (2, getParameter()->getNumSteps());
    const auto direction = (wheel.deltaY > 0.0f) != wheel.isReversed ? 1 : -1;
    const auto step = juce::roundToInt (getValue() * (numSteps - 1)) + direction;

    jumpTo (juce::negativeAwareModulo (step, numSteps) / (numSteps - 1.0));
}

//==============================================================================
void VortanKnob::showMenu()
{
    if (getParameter() == nullptr)
        return;

    juce::PopupMenu menu;
    menu.addItem ("Edit Value", [this] { openValueEditor(); });

    if (isLockable())
    {
        menu.addSeparator();
        menu.addSubMenu ("Parameter Lock", createLockMenu());
    }

    dialogs.showMenu (std::move (menu));
}

void VortanKnob::showBubble()
{
    // Comes before the check for a hidden bubble, so turning such a knob closes its text field
    // too.
    closeValueEditor();

    if (bubbleHidden)
        return;

    if (bubble == nullptr)
        bubble = std::make_unique<VortanBubbleKnob> (*this);

    bubble->showText (getTextFromValue (getValue()));
}

void VortanKnob::flashBubble()
{
    showBubble();

    if (bubble != nullptr)
        bubble->fadeOutAfter (stayAfterJumpMs);
}

// Needs a parameter; mouseDown() and showMenu() check for one before they lead here.
void VortanKnob::openValueEditor()
{
    // Text that is not a value leaves the field open, showing the value that still holds.
    const auto applyText = [this] (const juce::String& text)
    {
        if (const auto value = getParameter()->getValueForText (text); std::isfinite (value))
        {
            jumpTo (value);
            return true;
        }

        openValueEditor();
        return false;
    };

    if (valueEditor == nullptr)
        valueEditor = std::make_unique<VortanBubbleEditValueKnob> (*this, applyText);

    // The field takes the place of the value bubble, which showBubble() creates anew when needed.
    bubble.reset();
    valueEditor->showValue (getParameter()->getText (getParameter()->getValue(), editorTextLength));
}

void VortanKnob::closeValueEditor()
{
    if (valueEditor != nullptr)
        valueEditor->fadeOutAfter (0);
}
} // namespace vortan
