/*
 * Drives the editor's header with simulated clicks and menu choices, and checks the outcome in the
 * controls on screen, the processor, the dialogs and the files on disk. The fixture writes three
 * presets into one bank that differ in a single parameter, so its value reveals which preset is in
 * force. A click may open a dialog or a menu, which the test answers before it goes on. Changes
 * made directly on the processor are followed by a refresh, so that the window polls before it is
 * examined.
 */
#include "browser/dialogs/SaveWindow.h"
#include "browser/lists/Browser.h"
#include "editor/EditorFixture.h"
#include "editor/header/HeaderBar.h"
#include "panels/about/AboutWindow.h"
#include "widgets/NotificationWindow.h"

#include <thread>

namespace
{
// Paints the component into an image and compares that with a cleared one of the same size, so a
// component that is visible but paints nothing counts as drawing nothing.
bool drawsAnything (juce::Component& component)
{
    const auto picture = component.createComponentSnapshot (component.getLocalBounds());
    return test::countDifferentPixels (picture, { juce::Image::ARGB, picture.getWidth(), picture.getHeight(), true })
           > 0;
}

struct Header : EditorFixture
{
    /** Three presets that differ in "Mix 1". */
    std::vector<juce::File> writePresets()
    {
        std::vector<juce::File> presets;

        for (const auto& [name, mix] : { std::pair ("A", 0.25f), { "B", 0.5f }, { "C", 0.75f } })
        {
            // The value must be set before the preset is written, since the file takes the present
            // state. Afterwards "Mix 1" stays at 0.75, the value of C, though no preset has been
            // loaded.
            automate ("Mix 1", mix);
            presets.push_back (writePreset (name));
        }

        return presets;
    }
};
} // namespace

TEST_F (Header, TheArrowsAndTheMenuLoadPresets)
{
    const auto presets = writePresets();
    // Joins the name in the box to the value on the knob, so a preset that changed one without the
    // other fails.
    const auto shown = [this]
    { return getPresetBoxText() + " " + juce::String (find<juce::Slider> ("Mix 1").getValue(), 2); };

    click ("Next Preset");
    EXPECT_EQ (shown(), "A 0.25");

    // A is the first of the bank, so stepping back wraps round to the last, C.
    click ("Prev Preset");
    EXPECT_EQ (shown(), "C 0.75");

    user().click (find<vortan::ComboboxSubmenu>());
    test::chooseMenuItem ({ "Halls", "B" });
    refresh();
    EXPECT_EQ (shown(), "B 0.50");

    processor.loadPresetFile (presets[0].getFullPathName());
    refresh();
    EXPECT_EQ (shown(), "A 0.25");
}

TEST_F (Header, AnUnreadablePresetIsReportedAndSteppedPast)
{
    writePresets()[0].replaceWithText ("<broken");

    click ("Next Preset");
    EXPECT_EQ (test::openDialog().message, "A could not be read.");
    test::answerOk();

    // Stepping goes on from A although A could not be read. "Mix 1" stood at 0.75 after the
    // presets were written, so 0.5 has to come from B.
    click ("Next Preset");
    EXPECT_FLOAT_EQ (valueOf ("Mix 1"), 0.5f);
}

TEST_F (Header, DeletingTrashesThePresetThatTheQuestionNamed)
{
    const auto presets = writePresets();

    click ("Delete Preset");
    test::answerOk();
    EXPECT_TRUE (std::ranges::all_of (presets, &juce::File::exists)) << "no preset was current";

    click ("Next Preset");
    click ("Delete Preset");
    EXPECT_TRUE (test::openDialog().message.endsWith (" A?"));

    // B becomes current while the question about A is still open. The answer must fall on A, the
    // preset that was named, and leave B both on disk and current.
    processor.loadPresetFile (presets[1].getFullPathName());
    refresh();
    test::answerOk();

    EXPECT_FALSE (presets[0].exists());
    EXPECT_TRUE (presets[1].exists());
    EXPECT_FALSE (test::isDialogOpen());
    EXPECT_EQ (processor.currentPresetPath.load(), presets[1].getFullPathName());

    // As in the browser, the current preset gives way to "Init" once it has gone, and leaves its table.
    click ("Delete Preset");
    EXPECT_TRUE (test::openDialog().message.endsWith (" B?"));
    test::answerOk();
    refresh();

    EXPECT_FALSE (presets[1].exists());
    EXPECT_EQ (processor.currentPresetPath.load(), "Init");
    EXPECT_EQ (test::find<juce::TableListBox> (find<Browser>()).getNumRows(), 1);
    EXPECT_NE (getPresetBoxText(), "B");
}

TEST_F (Header, AFailedDeletionIsReportedAndClosingWithdrawsTheQuestion)
{
    const auto preset = writePresets()[0];
    test::file ("data/Trash").create(); // a file where the trash folder belongs

    click ("Next Preset");
    click ("Delete Preset");
    // This answer confirms the deletion and the next one dismisses the report of its failure,
    // which leaves the preset current for the second question.
    test::answerOk();
    EXPECT_EQ (test::openDialog().title, "Problem deleting Preset");
    test::answerOk();

    click ("Delete Preset");
    // The question is still unanswered here, so closing must take it down without deleting.
    closeEditor();
    EXPECT_FALSE (test::isDialogOpen());
    EXPECT_TRUE (preset.exists());
}

TEST_F (Header, SavingTurnsToTheBrowsersForm)
{
    click ("EFFECTS");
    click ("Save Preset");

    EXPECT_TRUE (find<juce::Button> ("BROWSER").getToggleState());
    EXPECT_TRUE (shows<SaveWindow>());
}

TEST_F (Header, ASnapshotIsStoredRecalledAndAnnounced)
{
    automate ("Pitch 1", 0.25f);
    chooseOption ({ "Snapshots", "Store", "3" });
    automate ("Pitch 1", 0.75f);
    chooseOption ({ "Snapshots", "Recall", "3" });

    EXPECT_NEAR (find<juce::Slider> ("Pitch 1").getValue(), 0.25, 1.0e-5);
    EXPECT_EQ (getPresetBoxText(), "Snapshot 3");
}

TEST_F (Header, TheStateTravelsThroughTheClipboard)
{
    // DISPLAY is the variable by which X11 programs find their display; where it is unset, the
    // test is skipped and not failed.
    if (std::getenv ("DISPLAY") == nullptr)
        GTEST_SKIP() << "The clipboard belongs to the display";

    automate ("Pitch 1", 0.25f);
    chooseOption ({ "State", "Copy" });
    automate ("Pitch 1", 0.75f);
    chooseOption ({ "State", "Paste" });

    EXPECT_NEAR (valueOf ("Pitch 1"), 0.25f, 1.0e-5f);
}

TEST_F (Header, ShiftAddsItemsThatLoadAndUnload)
{
    const auto first = load (0, test::impulse (2, 100));
    const auto second = test::writeAudio ("elsewhere/b.wav", test::impulse (2, 100), sampleRate);

    click ("Options");
    EXPECT_FALSE (test::menuTexts().contains ("Load IR 1"));
    test::answerCancel();

    const auto chooseWithShift = [this] (const juce::String& item)
    {
        user().click (find<juce::Button> ("Options"), {}, test::User::left | juce::ModifierKeys::shiftModifier);
        test::chooseMenuItem ({ item });
    };

    chooseWithShift ("Load IR 2");
    // Slot 2 has no file yet, so the chooser starts in the folder of slot 1's file.
    EXPECT_EQ (test::openDialog().fileQuery.start, first.getParentDirectory());
    test::answerWithFile (second);
    chooseWithShift ("Unload IR 1");

    EXPECT_EQ (processor.requestedIrPath[0].load(), "");
    EXPECT_EQ (processor.requestedIrPath[1].load(), second.getFullPathName());

    chooseWithShift ("Load IR 1");
    closeEditor();
    EXPECT_FALSE (test::isDialogOpen()) << "the chooser has outlived the editor";
}

TEST_F (Header, TheLeftHandedMouseAppliesAtOnceAndIsKeptForOtherInstances)
{
    chooseOption ({ "Left-Handed Mouse" });

    // A plain left click now opens the menu that offers "Edit Value". A second rig then starts
    // from the stored settings, which shows that the choice was saved and not just held by this
    // processor.
    user().click (find<juce::Slider> ("Gain 1"));
    EXPECT_TRUE (test::menuTexts().contains ("Edit Value"));
    EXPECT_TRUE (test::Rig().processor.settings.leftHandedMouse);
}

TEST_F (Header, ANoticeIsAnnouncedUntilItIsReadAndIsNotListedWhileNoticesAreOff)
{
    const auto readNotices = [this]
    {
        click ("Notifications");
        EXPECT_TRUE (test::waitUntil ([this] { return find<vortan::NotificationWindow>().getAlpha() == 1.0f; }));
        EXPECT_TRUE (find<juce::Button> ("Notifications").getToggleState());

        juce::StringArray titles;

        for (const auto* entry : find<vortan::NotificationList>().getChildren())
            titles.add (entry->getTitle());

        // A click elsewhere in the window closes the list and releases its button, so the lambda
        // can run again.
        user().click (window(), juce::Point (100, 600));
        refresh();
        EXPECT_FALSE (find<juce::Button> ("Notifications").getToggleState());
        return titles;
    };

    const auto showsBadge = [this] { return drawsAnything (find<vortan::VortanTopNotificationAmount>()); };

    EXPECT_FALSE (showsBadge());
    EXPECT_EQ (readNotices(), juce::StringArray ("No notifications"));

    GlobalSettings::getNotificationsCacheFile().replaceWithText (R"(<NOTIFICATIONS version="99.1" tag="new"/>)");
    processor.notifications.parseFeed();
    refresh();
    EXPECT_TRUE (showsBadge());
    EXPECT_EQ (readNotices(), juce::StringArray ("New Version Available: v.99.1"));
    EXPECT_FALSE (showsBadge());

    chooseOption ({ "Show Notifications" });
    // The fallback is true, so false has to come from a stored value.
    EXPECT_FALSE (GlobalSettings().getMakerBool ("VZ-pn1", true));
    EXPECT_EQ (readNotices(), juce::StringArray ("Notifications are off"));
}

TEST_F (Header, ASlotsLoadBarShowsOnlyWhileItsEngineIsAtWork)
{
    const auto bars = test::findAll<LoadingProgress> (find<HeaderBar>());
    ASSERT_EQ (bars.size(), 2u);

    const auto getShownBars = [&]
    {
        refresh();
        return std::pair (drawsAnything (*bars[0]), drawsAnything (*bars[1]));
    };

    EXPECT_EQ (getShownBars(), std::pair (false, false));

    {
        // Over and over, so that the window cannot miss it.
        const std::jthread loader (
            [this, response = test::decayingNoise (2, 480000, 1)] (const std::stop_token& stop)
            {
                for (; ! stop.stop_requested(); juce::Thread::sleep (5))
                    processor.engines[1].loadImpulseResponse (response, {});
            });

        EXPECT_TRUE (test::waitUntil ([&] { return getShownBars() == std::pair (false, true); }));
    }

    // The loader was stopped and joined by its destructor at the end of the block, so the bar can
    // now come to rest.
    EXPECT_TRUE (test::waitUntil ([&] { return getShownBars() == std::pair (false, false); }));
}

TEST_F (Header, WebItemsNeedAnAddressAndAboutOpensTheCard)
{
    using namespace buildSettings;

    click ("Links");
    // The item is enabled just when the build has an address for the page, so the test holds for
    // builds with and without one.
    EXPECT_EQ (test::menuItem ({ "Follow us on Bluesky" }).isEnabled, hasAddress (WebPage::bluesky));
    test::answerCancel();

    click ("Options");
    EXPECT_EQ (test::menuItem ({ "Manual" }).isEnabled, hasAddress (WebPage::manual));
    test::chooseMenuItem ({ "About" });
    EXPECT_TRUE (shows<AboutWindow>());
}
