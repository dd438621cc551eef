#pragma once

#include "widgets/Dialogs.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>

namespace vortan
{
/** The action messages of the lock menu. They name no sender: the receiver reads the state of every control. */
namespace LockMessages
{
inline constexpr auto update = "LockParameterUpdate";   ///< One control has locked or unlocked itself.
inline constexpr auto lockAll = "LockParameterAll";     ///< The receiver is to lock every control.
inline constexpr auto unlockAll = "unLockParameterAll"; ///< The receiver is to unlock every control.
} // namespace LockMessages

/** What the knob, the box and the button share: a bound parameter, and a lock that keeps presets and the
    randomiser away from it.

    A control writes its own parameter, always inside a gesture and before its listeners hear of the change, so a
    listener is needed for side effects only. A change made in code with a notification counts as the user's.
    The other direction is polled, with updateFromParameter(). Message thread only.
*/
class LockableControl : public juce::ActionBroadcaster
{
public:
    /** The bound parameter, or nullptr. */
    juce::RangedAudioParameter* getParameter() const noexcept { return parameter; }

    /** Shows the parameter's value, silently, unless the user is busy with the control. Cheap if nothing changed. */
    virtual void updateFromParameter() {}

    /** Ignored by a control that is not lockable. */
    void setLocked (bool);
    bool isLocked() const noexcept { return locked; }

    /** A control that is not lockable has no lock menu and no padlock, and keeps the lock state it has. */
    void setLockable (bool);
    bool isLockable() const noexcept { return lockable; }

    /** Swaps the left and right mouse buttons. */
    void setLeftHandedMouse (bool shouldSwap) noexcept { leftHandedMouse = shouldSwap; }

protected:
    /** @param control  The component that this object is a base of, and that shows the padlock. */
    explicit LockableControl (juce::Component& control, juce::Point<int> padlockPosition = { 2, 2 });

    /** The parameter may be nullptr; otherwise it must outlive the control. */
    void bind (juce::RangedAudioParameter*);

    /** Whether a press asks for the control's menu, allowing for a left-handed mouse. */
    bool isMenuClick (const juce::MouseEvent&) const noexcept;

    juce::PopupMenu createLockMenu();

    /** Shows the lock menu at the mouse position, if the control is lockable. */
    void showLockMenu();

    Dialogs dialogs;

private:
    juce::Component& control;
    const juce::Point<int> padlockPosition;
    juce::RangedAudioParameter* parameter = nullptr;
    std::unique_ptr<juce::Component> lockIcon;
    bool lockable = false, locked = false, leftHandedMouse = false;

    void updateLockIcon();
};
} // namespace vortan
