/*
 * Drives questions, menus, file choosers and a path field with simulated clicks and key presses,
 * and checks what their callbacks receive. The shared fixture keeps the dialogs' owner in an
 * optional, so that a test can destroy it at a chosen moment, even from inside a callback, and see
 * what is still called. Callbacks append to one string, which the loops empty after each case so
 * that the next starts fresh. The last test needs no window: it compares the starting points
 * worked out for a chooser with files in a test folder.
 */
#include "ControlFixture.h"

#include "support/OffscreenPeer.h"
#include "support/TestFolder.h"
#include "widgets/ConfirmOverlay.h"
#include "widgets/MessageOverlay.h"
#include "widgets/PathField.h"

namespace
{
struct DialogsInWindow : WindowFixture
{
    DialogsInWindow()
    {
        // The page takes only the bottom 100 of the window's 400 pixels, so a question that covers
        // the window has to reach beyond the component it was asked for.
        page.setBounds (0, 300, 600, 100);
        window.addAndMakeVisible (page);
    }

    void ask()
    {
        dialogs->ask (
            "Delete Bank", "Really?", [this] { answers << "ok"; }, [this] { answers << "cancel"; });
    }

    juce::TextButton page;
    // Declared after the page, which it is constructed with, and therefore destroyed before it.
    // The optional lets a test end the owner early with reset() or start a new one with emplace().
    std::optional<Dialogs> dialogs { std::in_place, page };
    juce::String answers;
};

TEST_F (DialogsInWindow, QuestionCoversTheWindowUntilItIsAnswered)
{
    // A click that reached the page would put these words in front of the expected answer and fail
    // the comparison.
    page.onClick = [this] { answers << "clicked through"; };

    // The answers are functions because the buttons exist only once a question is open. Looking
    // them up while the table is built would find nothing.
    const std::pair<std::function<void()>, const char*> cases[] {
        { [&] { user.click (test::find<juce::Button> (window, "OK")); }, "ok" },
        { [&] { user.click (test::find<juce::Button> (window, "Cancel")); }, "cancel" },
        { [&] { user.pressKey (juce::KeyPress::returnKey); }, "ok" },
        { [&] { user.pressKey (juce::KeyPress::escapeKey); }, "cancel" },
    };

    for (const auto& [answer, expected] : cases)
    {
        ask();
        user.click (page);
        answer();
        // The exchange empties the string as it reads it, so each case is compared with its own
        // answer alone.
        EXPECT_EQ (std::exchange (answers, {}), expected);
        EXPECT_TRUE (test::findAll<MessageOverlay> (window).empty());
    }
}

TEST_F (DialogsInWindow, EverythingClosesWithItsOwnerAndCallsNothing)
{
    juce::PopupMenu menu;
    menu.addItem (1, "Item");

    // A question, a menu and a chooser are all pending when their owner is destroyed.
    ask();
    dialogs->showMenu (menu, [this] (int) { answers << "menu"; });
    dialogs->chooseFile ({}, [this] (auto) { answers << "file"; });
    dialogs.reset();
    // Gives a callback that was already queued its chance to run before the string is checked.
    test::deliverMessages();

    EXPECT_FALSE (test::isDialogOpen());
    EXPECT_TRUE (test::findAll<MessageOverlay> (window).empty());
    EXPECT_EQ (answers, "");
}

TEST_F (DialogsInWindow, CallbackMayAskAgainOrDeleteTheOwner)
{
    // The first callback opens a second question while the first is still being answered, and the
    // second destroys the object that asked. Both lambdas capture the fixture, not the owner, so
    // they don't depend on the owner's lifetime.
    dialogs->ask ("First", {}, [this] { dialogs->ask ("Second", {}, [this] { dialogs.reset(); }); });
    user.pressKey (juce::KeyPress::returnKey);
    EXPECT_EQ (test::openDialog().title, "Second");
    user.click (test::find<juce::Button> (window, "OK"));
    EXPECT_FALSE (dialogs.has_value());

    juce::PopupMenu menu;
    menu.addItem ("Close", [this] { dialogs.reset(); });
    // The optional is empty after the reset above, hence emplace(). The item's own action deletes
    // the owner, after which the menu's result callback must stay silent.
    dialogs.emplace (page).showMenu (menu, [this] (int) { answers << "after its owner"; });
    test::chooseMenuItem ({ "Close" });
    EXPECT_EQ (answers, "");
}

TEST_F (DialogsInWindow, MenuOnScreenReportsItsChoiceUnlessItsOwnerHasGone)
{
    static_cast<test::OffscreenPeer*> (window.getPeer())->pretendToBeNative();

    juce::PopupMenu menu;
    menu.addItem ("With action", [this] { answers << "action "; });
    menu.addSeparator();
    menu.addItem (77, "With id");

    const auto down = juce::KeyPress::downKey, enter = juce::KeyPress::returnKey;

    // Each case holds the keys to press, whether the owner is then deleted, and the text the
    // callbacks leave. The first item has an action but no id, so the action writes its word and
    // the callback then adds -1. Two presses of the down key pass over the separator and reach 77,
    // and Escape reports 0. With the owner gone, not even the action of an item already chosen
    // runs.
    const std::tuple<std::vector<int>, bool, const char*> cases[] {
        { { down, enter }, false, "action -1" },
        { { down, down, enter }, false, "77" },
        { { juce::KeyPress::escapeKey }, false, "0" },
        { { down, enter }, true, "" },
        { {}, true, "" },
    };

    for (const auto& [keys, deleteOwner, expected] : cases)
    {
        dialogs.emplace (page).showMenu (menu, Dialogs::menuBelow (page), [this] (int id) { answers << id; });

        // No messages run in between, or the menu would notice that the window has no real focus, and close.
        auto* shown = juce::Component::getCurrentlyModalComponent();
        // Also stops the test when no menu is shown, since a null pointer has no parent and the
        // next lines dereference it.
        ASSERT_TRUE (window.isParentOf (shown));

        for (const auto key : keys)
            shown->keyPressed (juce::KeyPress (key));

        // The choice has been made by now but not yet delivered, so this deletes the owner between
        // the two.
        if (deleteOwner)
            dialogs.reset();

        EXPECT_EQ (juce::Component::getNumCurrentlyModalComponents(), 0);
        // The menu stops being modal at once but may leave the window later. The page is the one
        // child that remains.
        ASSERT_TRUE (test::waitUntil ([&] { return window.getNumChildComponents() == 1; }));
        test::deliverMessages();
        EXPECT_EQ (std::exchange (answers, {}), expected);
    }
}

TEST_F (DialogsInWindow, EndlessMessageLeavesItsButtonWithinReach)
{
    // A hundred lines in a window 400 pixels high would leave 4 pixels for each, so the text
    // cannot all fit and must not push the button out of reach.
    dialogs->report ("Import Error", juce::String::repeatedString ("Could not read a file.\n", 100));
    user.click (test::find<juce::Button> (window, "OK"));

    EXPECT_FALSE (test::isDialogOpen());
}

//==============================================================================
using Confirmation = WindowFixture;

TEST_F (Confirmation, AnswersOnceAndMayBeDeletedFromItsCallback)
{
    // The first round leaves the checkbox alone and expects { true, false }. The second ticks it,
    // presses the other button and expects { false, true }.
    for (const auto first : { true, false })
    {
        std::vector<std::pair<bool, bool>> results;
        std::unique_ptr<ConfirmOverlay> overlay;

        const auto callback = [&] (ConfirmOverlay::Result result)
        {
            // The overlay has to leave its parent before it calls back, because the callback
            // destroys it on the next line.
            EXPECT_EQ (overlay->getParentComponent(), nullptr);
            overlay.reset();
            results.emplace_back (result.firstButton, result.checked);
        };

        overlay = std::make_unique<ConfirmOverlay> ("Title", "Message", callback, "Load IR", "Load Preset",
                                                    "Don't ask again");
        overlay->setBounds (window.getLocalBounds());
        window.addAndMakeVisible (*overlay);

        // Neither a click near the corner nor Escape counts as an answer. If one did, the overlay
        // would be gone before its button is pressed.
        user.click (*overlay, juce::Point (5, 5));
        user.pressKey (juce::KeyPress::escapeKey);

        if (! first)
            user.click (test::find<juce::Button> (window, "Don't ask again"));

        user.click (test::find<juce::Button> (window, first ? "Load IR" : "Load Preset"));
        EXPECT_EQ (results, (std::vector { std::pair { first, ! first } }));
    }
}

//==============================================================================
using PathEntry = WindowFixture;

TEST_F (PathEntry, TakesAPathOnReturnOnLeavingAndFromTheChooser)
{
    juce::StringArray entered;
    juce::TextButton elsewhere;
    PathField field;

    field.onPathEntered = [&] (const juce::String& path) { entered.add (path); };
    field.createQuery = [] { return FileQuery(); };
    field.setBounds (10, 10, 300, 24);
    elsewhere.setBounds (10, 50, 50, 24);
    window.addAndMakeVisible (field);
    window.addAndMakeVisible (elsewhere);
    auto& editor = test::find<juce::TextEditor> (field);

    // The spaces around the path are trimmed, and leaving the field after Return must not report
    // the same path twice.
    user.replaceText (editor, " /by/return ");
    user.pressKey (juce::KeyPress::returnKey);
    user.click (elsewhere);

    // Escape discards the edit, so leaving afterwards reports nothing.
    user.replaceText (editor, "/dropped");
    user.pressKey (juce::KeyPress::escapeKey);
    user.click (elsewhere);

    user.replaceText (editor, "/by/");
    // A path set from outside must not replace text that is being edited. The typing goes on from
    // "/by/" and ends as "/by/leaving".
    field.setPath ("/refreshed/meanwhile");
    user.type ("leaving");
    user.click (elsewhere);

    // A cancelled chooser adds no entry, while the second one reports its file like a typed path.
    user.click (test::find<juce::Button> (field));
    test::answerCancel();
    user.click (test::find<juce::Button> (field));
    test::answerWithFile (juce::File ("/by/chooser"));

    EXPECT_EQ (entered, juce::StringArray ("/by/return", "/by/leaving", "/by/chooser"));
}
} // namespace

TEST (Dialogs, AChooserStartsWhereItIsAskedToOrElseAtHome)
{
    using enum FileQuery::Mode;
    const auto home = juce::File::getSpecialLocation (juce::File::userHomeDirectory);
    const auto folder = test::file ("responses");
    const auto gone = test::folder().getChildFile ("gone");
    folder.getChildFile ("Hall.wav").create();

    // A start that exists is kept, and a missing one gives way to the home folder rather than to
    // its nearest existing parent. When saving, the file itself may be missing: if its folder
    // exists the start is kept, otherwise the file name is carried over to the home folder.
    const struct
    {
        FileQuery::Mode mode;
        juce::File start, expected;
    } cases[] {
        { openFile, folder, folder },
        { openFile, folder.getChildFile ("Hall.wav"), folder.getChildFile ("Hall.wav") },
        { openFile, {}, home },
        { openFile, gone, home },
        { openFile, folder.getChildFile ("Gone.wav"), home },
        { chooseFolder, gone.getChildFile ("deeper"), home },
        { saveFile, folder.getChildFile ("Out.wav"), folder.getChildFile ("Out.wav") },
        { saveFile, gone.getChildFile ("Out.wav"), home.getChildFile ("Out.wav") },
    };

    for (const auto& [mode, start, expected] : cases)
        EXPECT_EQ (Dialogs::getStartingPoint ({ .mode = mode, .start = start }), expected) << start.getFullPathName();
}
