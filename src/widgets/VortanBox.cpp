/*
 * Keeps a combo box and a choice parameter in step, and adds pictures, side arrows and a menu of
 * its own. A choice travels from setSelectedId() through the asynchronous handleAsyncUpdate() to
 * the parameter; the way back is updateFromParameter(), which selects silently. lastShownId joins
 * the two directions, and tells a parameter change from a choice still on its way. Timers pace
 * fast steps, hold off parameter updates and end the arrows' flash.
 */
#include "widgets/VortanBox.h"

#include "core/Gesture.h"
#include "widgets/Artwork.h"

#include <algorithm>
#include <utility>

namespace vortan
{
namespace
{
constexpr float hoverAlpha = 0.42f;
constexpr float flashAlpha = 0.9f;
constexpr int arrowFadeMs = 70;
constexpr int arrowFlashMs = 250;
constexpr int holdSelectionMs = 1000;
constexpr int stepPauseMs = 100;
} // namespace

class VortanBox::Arrow : public juce::Component
{
public:
    Arrow (VortanBox& box, artwork::Icon iconToShow) : icon (iconToShow)
    {
        setAlpha (0.0f);
        // Clicks and hovering must reach the box, which decides by position what a press means.
        setInterceptsMouseClicks (false, false);
        box.addAndMakeVisible (this);
    }

    void fadeTo (float alpha) { animator.animateComponent (this, getBounds(), alpha, arrowFadeMs, false, 1.0, 1.0); }

    void flash()
    {
        // A fade still running would overwrite the alpha set next.
        animator.cancelAllAnimations (false);
        setAlpha (flashAlpha);
    }

    void paint (juce::Graphics& g) override
    {
        // The last argument makes the lookup go on to the parents, so a colour set on the box
        // reaches its arrows.
        artwork::drawIcon (g, icon, getLocalBounds().toFloat(), findColour (juce::ComboBox::arrowColourId, true));
    }

private:
    const artwork::Icon icon;
    juce::ComponentAnimator animator;
};

VortanBox::VortanBox() : LockableControl (static_cast<juce::Component&> (*this))
{
    setJustificationType (juce::Justification::centred);
}

// Defined here because unique_ptr needs the complete Arrow class to delete it.
VortanBox::~VortanBox() = default;

void VortanBox::setup (juce::RangedAudioParameter* newParameter, int x, int y, int width, int height)
{
    bind (newParameter);
    setLockable (true);
    setBounds (x, y, width, height);
    setScrollWheelEnabled (true);

    // With -1 remembered, updateFromParameter() sees a difference even if the new parameter has
    // the value last shown, and so selects its item.
    lastShownId = -1;
    updateFromParameter();
}

void VortanBox::addItemWithIcon (const juce::String& text, int itemId, const juce::Image& icon)
{
    if (text.isEmpty() || itemId == 0)
        return;

    addItem (text, itemId);

    if (icon.isValid())
    {
        iconsById[itemId] = icon;
        // Called for its side effect: it hides the text label once there is a picture.
        resized();
    }
}

void VortanBox::clearItems()
{
    iconsById.clear();
    clear (juce::dontSendNotification);
    // The selection went with the items. Forgetting it lets the same id be selected again when
    // items are back.
    lastShownId = -1;
    resized();
}

void VortanBox::setArrowIcon()
{
    leftArrow = std::make_unique<Arrow> (*this, artwork::Icon::chevronLeft);
    rightArrow = std::make_unique<Arrow> (*this, artwork::Icon::chevronRight);
    resized();
}

//==============================================================================
void VortanBox::updateFromParameter()
{
    if (getParameter() == nullptr || isPopupActive() || isTimerRunning (holdSelection))
        return;

    // Comparing with the last agreement, not with the selection, spares a choice that is yet to be written.
    const auto id = juce::roundToInt (getParameter()->convertFrom0to1 (getParameter()->getValue())) + 1;

    if (std::exchange (lastShownId, id) != id)
        setSelectedId (id, juce::dontSendNotification);
}

// Runs some time after the selection changed. The id is noted before the write, so an update
// caused by the write finds nothing to do. Id 3 writes plain value 2. The base class tells the
// listeners last, when the parameter already has the new value.
void VortanBox::handleAsyncUpdate()
{
    if (getParameter() != nullptr && getSelectedId() != 0)
    {
        lastShownId = getSelectedId();
        setValueAsGesture (*getParameter(), getParameter()->convertTo0to1 ((float) (lastShownId - 1)));
    }

    juce::ComboBox::handleAsyncUpdate();
}

//==============================================================================
juce::Label& VortanBox::getTextLabel() const
{
    // The base class replaces its label with every change of look-and-feel, and offers no other way to it.
    const auto isLabel = [] (auto* child) { return dynamic_cast<juce::Label*> (child) != nullptr; };
    return static_cast<juce::Label&> (**std::find_if (getChildren().begin(), getChildren().end(), isLabel));
}

void VortanBox::showPopup()
{
    // A copy, so that neither the ticks nor the placeholder end up among the box's own items.
    auto menu = *getRootMenu();

    for (juce::PopupMenu::MenuItemIterator items (menu, true); items.next();)
        items.getItem().isTicked = items.getItem().itemID != 0 && items.getItem().itemID == getSelectedId();

    if (menu.getNumItems() == 0)
        menu.addItem (1, getTextWhenNoChoicesAvailable(), false);

    const auto onClosed = [this] (int chosenId)
    {
        // Ends the state that isPopupActive() reports, which blocks both mouseDown() and
        // updateFromParameter(). An id of 0 means that the menu closed without a choice.
        hidePopup();

        if (chosenId != 0)
            setSelectedId (chosenId);
    };

    dialogs.showMenu (std::move (menu), getLookAndFeel().getOptionsForComboBoxPopupMenu (*this, getTextLabel()),
                      onClosed);
}

void VortanBox::paint (juce::Graphics& g)
{
    juce::ComboBox::paint (g);

    if (const auto icon = iconsById.find (getSelectedId()); icon != iconsById.end())
        g.drawImage (icon->second, getLocalBounds().toFloat(), juce::RectanglePlacement::centred);
}

void VortanBox::resized()
{
    juce::ComboBox::resized();

    getTextLabel().setVisible (iconsById.empty());

    if (leftArrow != nullptr)
    {
        // The arrows are squares as high as the row: a box of 100 by 30 gets two of 22 by 22.
        auto row = getLocalBounds().reduced (0, 4);
        leftArrow->setBounds (row.removeFromLeft (row.getHeight()));
        rightArrow->setBounds (row.removeFromRight (row.getHeight()));
    }
}

//==============================================================================
void VortanBox::mouseEnter (const juce::MouseEvent&)
{
    fadeArrowsTo (hoverAlpha);
}

void VortanBox::mouseExit (const juce::MouseEvent&)
{
    stopTimer (arrowFlash);
    fadeArrowsTo (0.0f);
}

void VortanBox::fadeArrowsTo (float alpha)
{
    if (leftArrow != nullptr)
        for (auto* arrow : { leftArrow.get(), rightArrow.get() })
            arrow->fadeTo (alpha);
}

void VortanBox::mouseDown (const juce::MouseEvent& event)
{
    // The event may come from a child, so its position is converted first. In a box 100 wide, x up
    // to 20 steps back and x from 80 steps on.
    const auto x = event.getEventRelativeTo (this).x;
    const auto fifth = getWidth() / 5;
    const auto canStep = leftArrow != nullptr && isEnabled();

    if (isPopupActive())
        return;

    if (event.mods.isRightButtonDown() || event.mods.isCtrlDown())
        showLockMenu();
    else if (canStep && x >= 4 * fifth)
        selectNextItem();
    else if (canStep && x <= fifth)
        selectPreviousItem();
    else
        juce::ComboBox::mouseDown (event);
}

void VortanBox::step (int direction)
{
    const auto numItems = getNumItems();
    // Without a selection the index is -1. Forwards that leads to item 0; backwards it must count
    // from 0 to reach the last item, not the one before it.
    const auto start = direction < 0 ? std::max (0, getSelectedItemIndex()) : getSelectedItemIndex();

    // The last round comes back to the starting item, so a sole enabled item is found again. An
    // empty box skips the loop, and with it a modulo by zero.
    for (int distance = 1; distance <= numItems; ++distance)
    {
        pendingIndex = juce::negativeAwareModulo (start + direction * distance, numItems);

        if (! isItemEnabled (getItemId (pendingIndex)))
            continue;

        // The first step applies at once, and steps within the pause only restart the deferred
        // one. The selection has not moved meanwhile, so they share a target: from index 2, three
        // quick steps select 3 and then 4.
        if (isTimerRunning (stepPause))
            startTimer (deferredStep, stepPauseMs);
        else
            applyStep();

        break;
    }

    // While this runs, updateFromParameter() returns early, so a late parameter value cannot pull
    // the selection back.
    startTimer (holdSelection, holdSelectionMs);

    if (leftArrow != nullptr)
    {
        (direction < 0 ? leftArrow : rightArrow)->flash();
        startTimer (arrowFlash, arrowFlashMs);
    }
}

void VortanBox::applyStep()
{
    setSelectedItemIndex (pendingIndex);
    startTimer (stepPause, stepPauseMs);
}

void VortanBox::timerCallback (int timerId)
{
    // These timers repeat until stopped, and each is meant to fire once. holdSelection and
    // stepPause need no branch, as only their running matters.
    stopTimer (timerId);

    if (timerId == arrowFlash)
        fadeArrowsTo (isMouseOver (true) ? hoverAlpha : 0.0f);
    else if (timerId == deferredStep)
        applyStep();
}
} // namespace vortan
