/*
 * Keeps a control's lock state, its padlock and its lock menu. Two flags decide together: the
 * padlock exists only while the control is both lockable and locked, and updateLockIcon() restores
 * this rule after either flag is set. The menu's first item changes this control and then reports
 * it, while the other two only send a message and leave the work to the receiver.
 */
#include "widgets/LockableControl.h"

#include "widgets/Artwork.h"
#include "widgets/Palette.h"

namespace vortan
{
namespace
{
class LockIcon : public juce::Component
{
public:
    LockIcon() : juce::Component ("Locked")
    {
        setSize (13, 13);
        setAlwaysOnTop (true);
        // Lets clicks through to the control, which the padlock partly covers.
        setInterceptsMouseClicks (false, false);
    }

    void paint (juce::Graphics& g) override { artwork::drawSmoothly (g, padlock, getLocalBounds().toFloat()); }

private:
    const juce::Image padlock = artwork::getImage (artwork::Picture::padlock);
};
} // namespace

LockableControl::LockableControl (juce::Component& controlToLock, juce::Point<int> padlockTopLeft)
    : dialogs (controlToLock), control (controlToLock), padlockPosition (padlockTopLeft)
{}

void LockableControl::bind (juce::RangedAudioParameter* newParameter)
{
    parameter = newParameter;

    if (parameter != nullptr)
        control.setTitle (parameter->getName (50));
}

void LockableControl::setLocked (bool shouldBeLocked)
{
    if (lockable)
        locked = shouldBeLocked;

    updateLockIcon();
}

void LockableControl::setLockable (bool shouldBeLockable)
{
    lockable = shouldBeLockable;
    updateLockIcon();
}

void LockableControl::updateLockIcon()
{
    // The locked flag survives while the control isn't lockable, so making it lockable again
    // brings the padlock back.
    if (! (lockable && locked))
    {
        lockIcon.reset();
    }
    else if (lockIcon == nullptr)
    {
        lockIcon = std::make_unique<LockIcon>();
        lockIcon->setTopLeftPosition (padlockPosition);
        control.addAndMakeVisible (*lockIcon);
    }
}

bool LockableControl::isMenuClick (const juce::MouseEvent& event) const noexcept
{
    return leftHandedMouse ? event.mods.isLeftButtonDown() : event.mods.isRightButtonDown();
}

juce::PopupMenu LockableControl::createLockMenu()
{
    // The new state is fixed when the menu is built, so the item does what its caption says even
    // if the lock changes while the menu is open.
    const auto toggleLock = [this, shouldBeLocked = ! locked]
    {
        setLocked (shouldBeLocked);
        sendActionMessage (LockMessages::update);
    };

    const auto icon = locked ? artwork::Icon::padlockClosed : artwork::Icon::padlockOpen;

    juce::PopupMenu menu;
    menu.addItem (juce::PopupMenu::Item (locked ? "Unlock" : "Lock")
                      .setImage (artwork::createIcon (icon, Palette::popupText))
                      .setAction (toggleLock));
    menu.addSeparator();
    menu.addItem ("Lock All", [this] { sendActionMessage (LockMessages::lockAll); });
    menu.addItem ("Unlock All", [this] { sendActionMessage (LockMessages::unlockAll); });
    return menu;
}

void LockableControl::showLockMenu()
{
    if (lockable)
        dialogs.showMenu (createLockMenu());
}
} // namespace vortan
