/*
 * Operates a combo box attached to a choice parameter and checks both directions: user actions
 * have to reach the host as complete gestures, and host changes have to reach the box without
 * being written back. Changes made in the box may arrive at the parameter later, so tests wait for
 * the mode where no message loop has run yet.
 */
#include "ControlFixture.h"

#include "widgets/VortanBox.h"

namespace
{
struct Box : ControlFixture
{
    Box()
    {
        window.addAndMakeVisible (box);
        // Ids start at 1 while the parameter's indices start at 0, so id 2 is "Mid", index 1.
        box.addItemList (mode.choices, 1);
        box.setup (&mode, 100, 100, 100, 22);
        box.addActionListener (this);
        // Records the parameter as it stands inside the callback, which shows that it was written
        // before onChange was called.
        box.onChange = [this] { modesAtChanges.push_back (mode.getIndex()); };
    }

    bool waitForMode (int index)
    {
        return test::waitUntil ([&] { return mode.getIndex() == index; });
    }

    vortan::VortanBox box;
    std::vector<int> modesAtChanges;
};

TEST_F (Box, ListWheelAndKeysEachWriteOneGesture)
{
    user.click (box);
    EXPECT_EQ (test::menuTexts(), mode.choices);
    EXPECT_TRUE (test::menuItem ({ "Pre" }).isTicked);
    EXPECT_FALSE (test::menuItem ({ "Post" }).isTicked);
    test::chooseMenuItem ({ "Post" });

    // One notch up moves from "Post" to "Mid" and the key on to "Pre", giving 2, 1, 0.
    user.wheel (box, 0.25f);
    user.pressKey (juce::KeyPress::upKey);

    EXPECT_EQ (modesAtChanges, (std::vector { 2, 1, 0 }));
    EXPECT_EQ (takeHostEvents(), "(v)(v)(v)");
}

TEST_F (Box, FollowsTheHostExceptWhileTheUserChooses)
{
    user.click (box);
    // The host selects "Post" while the list is open. The box keeps showing "Pre" until the list
    // has closed and it is updated again.
    automate (mode, 1.0f);
    box.updateFromParameter();
    EXPECT_EQ (box.getText(), "Pre");

    test::answerCancel();
    box.updateFromParameter();
    test::deliverMessages();
    EXPECT_EQ (box.getText(), "Post");
    EXPECT_EQ (takeHostEvents(), "");

    // A poll that comes between a choice and its notification must not undo it.
    box.setSelectedId (2);
    box.updateFromParameter();
    EXPECT_TRUE (waitForMode (1));

    automate (mode, 1.0f);
    box.updateFromParameter();
    EXPECT_EQ (box.getText(), "Post");
}

TEST_F (Box, ArrowsWrapAndSkipDisabledItems)
{
    box.setArrowIcon();
    box.setItemEnabled (2, false);

    // With "Mid" disabled, only indices 0 and 2 remain. The left arrow wraps from 0 to 2 and then
    // passes over 1 to 0, and the right arrow does the same in the other direction.
    for (const auto& [x, expected] : { std::pair { 10, 2 }, { 10, 0 }, { 90, 2 }, { 90, 0 } })
    {
        user.click (box, juce::Point (x, 10));
        EXPECT_TRUE (waitForMode (expected));
        EXPECT_FALSE (test::isDialogOpen());
    }

    // Between the arrows, a click still opens the list.
    user.click (box);
    EXPECT_TRUE (test::isDialogOpen());
}

TEST_F (Box, BurstOfStepsMovesTwoItems)
{
    // All three calls come before any message is delivered. The first moves to "Mid" at once, and
    // the other two merge into a single further step to "Post".
    for (int i = 0; i < 3; ++i)
        box.selectNextItem();

    EXPECT_EQ (box.getText(), "Mid");
    EXPECT_TRUE (waitForMode (2));
}

TEST_F (Box, ShowsTheSelectedItemsPicture)
{
    box.clearItems();

    for (const auto& [id, colour] : { std::pair { 1, juce::Colours::red }, { 2, juce::Colours::blue } })
    {
        juce::Image picture (juce::Image::ARGB, 100, 22, false);
        picture.clear (picture.getBounds(), colour);
        // The text is wide enough to cross the middle of the box, so a pure colour there shows
        // that the picture is drawn in its place.
        box.addItemWithIcon ("MMMMMMM", id, picture);
    }

    box.setup (&mode, 100, 100, 100, 22);
    EXPECT_EQ (test::snapshot (box).getPixelAt (50, 11), juce::Colours::red);

    user.wheel (box, -0.25f);
    EXPECT_EQ (test::snapshot (box).getPixelAt (50, 11), juce::Colours::blue);
}

TEST_F (Box, RightClickLocks)
{
    user.rightClick (box);
    test::chooseMenuItem ({ "Lock" });
    EXPECT_TRUE (showsPadlock (box));
    EXPECT_EQ (actionMessages, juce::StringArray ("LockParameterUpdate"));

    // Without locking, a right click has no menu to offer.
    box.setLockable (false);
    user.rightClick (box);
    EXPECT_FALSE (test::isDialogOpen());
}
} // namespace
