/*
 * Plays mouse, wheel, key and file-drop events into the peer of an offscreen window that holds the
 * component under test. Clicks and drags are built from press, dragBy and release, which share the
 * pointer position and the held modifiers and send their events through sendMouse. Time comes from
 * a counter that the mouse events themselves advance.
 */
#include "support/UserInput.h"

#include "support/OffscreenPeer.h"
#include "support/Waiting.h"

namespace test
{
namespace
{
/** The user's own clock, so that what counts as a double-click does not depend on the machine's load. */
juce::int64 eventTimeMs = 0;

// Puts the next event well outside the double-click period, so a new press is not joined to the
// one before it.
void letTimePass()
{
    eventTimeMs += 10 * juce::MouseEvent::getDoubleClickTimeout();
}
} // namespace

class User::Window : public juce::Component
{
public:
    explicit Window (juce::Component& content)
    {
        addAndMakeVisible (content);
        // Content that already has its size reports no change when it is added, so the window
        // takes its first size from this call.
        childBoundsChanged (&content);
        setVisible (true);
        addToDesktop (0);
    }

    void childBoundsChanged (juce::Component* child) override
    {
        if (child == getChildComponent (0))
            setSize (child->getBoundsInParent().getRight(), child->getBoundsInParent().getBottom());
    }

    juce::Point<float> locate (juce::Component& target, Position position)
    {
        return getLocalPoint (&target, position.value_or (target.getLocalBounds().getCentre()).toFloat());
    }

private:
    juce::ComponentPeer* createNewPeer (int style, void*) override { return new OffscreenPeer (*this, style); }
};

User::User (juce::Component& content) : window (std::make_unique<Window> (content)) {}

User::~User()
{
    // The mouse is shared by the whole process, and must not be left pressed or inside the window.
    heldModifiers = 0;
    // The buttons are let go where the mouse is, before it moves out; in the other order, the move
    // would count as a drag.
    sendMouse (0);
    mouse = { -1.0f, -1.0f };
    sendMouse (0);
}

void User::sendMouse (int modifiers)
{
    // Code that asks for the global pointer position or modifiers while it handles the event must
    // find the event's own values.
    OffscreenPeer::setPointerPosition (mouse.roundToInt());
    juce::ModifierKeys::currentModifiers = modifiers;
    window->getPeer()->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, mouse, modifiers,
                                         juce::MouseInputSource::defaultPressure,
                                         juce::MouseInputSource::defaultOrientation, ++eventTimeMs);
}

void User::moveTo (juce::Component& target, Position position)
{
    mouse = window->locate (target, position);
    sendMouse (heldModifiers);
    deliverMessages();
}

void User::press (juce::Component& target, Position position, int modifiers)
{
    letTimePass();
    mouse = window->locate (target, position);
    // The mouse first arrives with no button down, so the target sees a move before the press, and
    // a press still held elsewhere ends.
    sendMouse (0);
    sendMouse (heldModifiers = modifiers);
    deliverMessages();
}

void User::dragBy (juce::Point<int> offsetOnScreen)
{
    mouse += offsetOnScreen.toFloat();
    sendMouse (heldModifiers);
    deliverMessages();
}

void User::release()
{
    // Left button with Shift leaves just Shift for this event, so the button goes up while the key
    // is still down.
    sendMouse (std::exchange (heldModifiers, 0) & juce::ModifierKeys::allKeyboardModifiers);
    juce::ModifierKeys::currentModifiers = {};
    deliverMessages();
}

void User::click (juce::Component& target, Position position, int modifiers)
{
    press (target, position, modifiers);
    release();
}

void User::doubleClick (juce::Component& target, Position position)
{
    click (target, position);
    // This press skips letTimePass, so on the event clock it follows the first press within the
    // double-click period.
    sendMouse (heldModifiers = left);
    release();
}

void User::drag (juce::Component& target, juce::Point<int> offsetOnScreen, Position position, int modifiers)
{
    // Subtracting the first half keeps the sum exact for odd offsets: 7 becomes 3 and then 4.
    const auto firstHalf = offsetOnScreen / 2;

    press (target, position, modifiers);
    dragBy (firstHalf);
    dragBy (offsetOnScreen - firstHalf);
    release();
}

void User::wheel (juce::Component& target, float deltaY, Position position, int keyModifiers)
{
    mouse = window->locate (target, position);
    sendMouse (keyModifiers);
    window->getPeer()->handleMouseWheel (juce::MouseInputSource::InputSourceType::mouse, mouse, ++eventTimeMs,
                                         { 0.0f, deltaY, false, false, false });
    juce::ModifierKeys::currentModifiers = {};
    deliverMessages();
}

bool User::pressKey (const juce::KeyPress& key)
{
    const auto used = window->getPeer()->handleKeyPress (key);
    deliverMessages();
    return used;
}

void User::type (const juce::String& text)
{
    for (const auto character : text)
        pressKey ({ (int) character, {}, character });
}

void User::replaceText (juce::TextEditor& editor, const juce::String& text)
{
    click (editor);
    pressKey ({ 'a', juce::ModifierKeys::commandModifier, 0 });
    pressKey (juce::KeyPress::backspaceKey);
    type (text);
}

void User::dropFiles (juce::Component& target, const juce::StringArray& paths, Position position)
{
    window->getPeer()->handleDragDrop ({ paths, {}, window->locate (target, position).roundToInt() });
    deliverMessages();
}

bool isVisibleAs (juce::Component& component, const juce::Component& root, const juce::String& label)
{
    // The root must be the component or one of its ancestors for the walk to end; the root's own
    // visibility is not asked.
    for (auto* level = &component; level != &root; level = level->getParentComponent())
        if (! level->isVisible())
            return false;

    // The empty first entry is what lets an empty label match.
    juce::StringArray labels { juce::String(), component.getName(), component.getTitle(), component.getComponentID() };

    if (auto* button = dynamic_cast<juce::Button*> (&component))
        labels.add (button->getButtonText());

    if (auto* client = dynamic_cast<juce::TooltipClient*> (&component))
        labels.add (client->getTooltip());

    return labels.contains (label);
}
} // namespace test
