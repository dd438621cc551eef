/*
 * Drives a button with simulated mouse input and checks what the host hears, what the parameter
 * holds and which pixels are painted. The fixture puts the button into a window, listens for its
 * action messages and notes the parameter at each click. takeHostEvents hands over what came since
 * its last call, so an expectation covers just the steps before it.
 */
#include "ControlFixture.h"

#include "widgets/Artwork.h"
#include "widgets/VortanButton.h"

namespace
{
struct Button : ControlFixture
{
    Button()
    {
        window.addAndMakeVisible (button);
        button.addActionListener (this);
        // Reads the parameter inside the callback, which shows that the new value is already
        // written when onClick runs.
        button.onClick = [this] { powerAtClicks.push_back (power.get()); };
    }

    const juce::Image off = artwork::getImage (artwork::Picture::powerOff);
    const juce::Image on = artwork::getImage (artwork::Picture::powerOn);
    vortan::VortanButton button;
    std::vector<bool> powerAtClicks;
};

TEST_F (Button, SwitchWritesOnPressAndWheelAndFollowsTheHost)
{
    button.setup (&power, off, on, 10, 10);
    const auto offLook = test::snapshot (button);

    user.press (button);
    EXPECT_EQ (takeHostEvents(), "(v)");
    user.release();
    EXPECT_GT (test::countDifferentPixels (offLook, test::snapshot (button)), 0);

    // The press left the switch on, so 0.5 changes nothing, and -0.005 is too little to count.
    // Then -0.5 turns it off and 0.5 on again: two gestures, two clicks.
    for (const auto delta : { 0.5f, -0.005f, -0.5f, 0.5f })
        user.wheel (button, delta);

    EXPECT_EQ (takeHostEvents(), "(v)(v)");
    EXPECT_EQ (powerAtClicks, (std::vector { true, false, true }));

    automate (power, 0.0f);
    button.updateFromParameter();
    EXPECT_EQ (test::countDifferentPixels (offLook, test::snapshot (button)), 0);
    EXPECT_EQ (takeHostEvents(), "");
}

TEST_F (Button, MomentaryLooksPressedBrieflyAndIgnoresWheelAndMenuClicks)
{
    button.setupWithImages (off, on, 10, 10);

    user.wheel (button, 1.0f);
    user.rightClick (button);
    EXPECT_TRUE (powerAtClicks.empty());
    EXPECT_FALSE (test::isDialogOpen());

    user.press (button);
    EXPECT_TRUE (button.getToggleState());
    user.release();
    // The pressed look outlasts the release and drops later by itself, hence the wait.
    EXPECT_TRUE (test::waitUntil ([&] { return ! button.getToggleState(); }));
    EXPECT_EQ (powerAtClicks.size(), 1u);
}

TEST_F (Button, LockMenuOpensWithTheOtherButtonOfEitherHand)
{
    button.setup (&power, off, on, 10, 10);

    user.rightClick (button);
    test::chooseMenuItem ({ "Lock" });
    EXPECT_TRUE (showsPadlock (button));

    button.setLeftHandedMouse (true);
    user.click (button);
    test::chooseMenuItem ({ "Unlock" });
    EXPECT_FALSE (showsPadlock (button));

    user.click (button);
    test::chooseMenuItem ({ "Lock All" });
    user.click (button);
    test::answerCancel();
    // One message for each chosen item; the menu that was cancelled adds none and leaves the power
    // off.
    EXPECT_EQ (actionMessages, juce::StringArray ("LockParameterUpdate", "LockParameterUpdate", "LockParameterAll"));
    EXPECT_FALSE (power.get());

    user.rightClick (button);
    EXPECT_TRUE (power.get());
}

TEST_F (Button, CanBeLockedForGood)
{
    button.setup (&power, off, on, 10, 10);
    button.setLocked (true);
    // Locked first, because from here on setLocked has no effect and the padlock is hidden.
    button.setLockable (false);

    button.setLocked (false);
    user.rightClick (button);
    EXPECT_TRUE (button.isLocked());
    EXPECT_FALSE (showsPadlock (button) || test::isDialogOpen());
}

TEST_F (Button, SizeFollowsItsPicture)
{
    button.setupWithImages ({ juce::Image::ARGB, 120, 60, true }, {}, 10, 10);
    // Two pixels of the picture make one unit, so 120 by 60 becomes 60 by 30.
    EXPECT_EQ (button.getBounds().toString(), "10 10 60 30");
}
} // namespace
