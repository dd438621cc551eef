/*
 * Builds a small tree of preset files on disk and checks the menu, the stepping order and the
 * current preset that a box derives from it. The files are created before the box is given its
 * root folder. Each change message adds the name of the current preset to a list, so a test can
 * compare a whole series of steps at once.
 */
#include "ControlFixture.h"

#include "widgets/ComboboxSubmenu.h"

namespace
{
struct PresetMenu : WindowFixture, juce::ChangeListener
{
    PresetMenu()
    {
        for (const auto* path : { "A/C/Deep", "A/Hall 10", "A/Hall 2", "B/Plate 1.5", "B/Samples/Hidden", "Own" })
            EXPECT_TRUE (preset (path).create().wasOk());

        box->setRootFolder (root);
        // Keeps "B/Samples/Hidden" out of both the menu and the stepping.
        box->setExcludedFolders ({ "Samples" });
        box->setBounds (10, 10, 200, 25);
        box->addChangeListener (this);
        window.addAndMakeVisible (*box);
    }

    juce::File preset (const juce::String& path) const { return root.getChildFile (path + ".vzp"); }

    void changeListenerCallback (juce::ChangeBroadcaster*) override
    {
        loaded.add (juce::File (box->getCurrentPresetPath()).getFileNameWithoutExtension());
    }

    void step (int count)
    {
        for (int i = 0; i < std::abs (count); ++i)
        {
            count > 0 ? box->selectNext() : box->selectPrevious();
            // Change messages are asynchronous and several pending ones merge into one, so each
            // step is delivered before the next to be recorded separately.
            test::deliverMessages();
        }
    }

    const juce::File root = test::file ("Banks");
    // Held by pointer so that a test can delete the box while its menu is open.
    std::unique_ptr<vortan::ComboboxSubmenu> box = std::make_unique<vortan::ComboboxSubmenu>();
    juce::StringArray loaded;
};

TEST_F (PresetMenu, ListsFoldersBeforePresetsAndTicksTheChosenOne)
{
    user.click (*box);
    EXPECT_EQ (test::menuTexts(), juce::StringArray ("A", "B", "Own", "-", "Open presets folder"));
    // Folders come first, and numbers are compared by value: "Hall 2" stands before "Hall 10",
    // which plain text order would reverse.
    EXPECT_EQ (test::menuTexts ({ "A" }), juce::StringArray ("C", "Hall 2", "Hall 10"));
    EXPECT_EQ (test::menuTexts ({ "B" }), juce::StringArray ("Plate 1.5"));

    test::chooseMenuItem ({ "A", "C", "Deep" });
    EXPECT_EQ (loaded, juce::StringArray ("Deep"));
    EXPECT_EQ (box->getText(), "Deep");

    box->setCurrentPreset (preset ("A/Hall 2").getFullPathName());
    user.click (*box);
    EXPECT_TRUE (test::menuItem ({ "A", "Hall 2" }).isTicked);
    EXPECT_FALSE (test::menuItem ({ "A", "C", "Deep" }).isTicked);

    box.reset();
    EXPECT_FALSE (test::isDialogOpen());
}

TEST_F (PresetMenu, StepsInMenuOrderAndWraps)
{
    // With nothing chosen, the first step takes "Deep". The sixth passes the end and comes back to
    // it, and two steps back wrap to "Own" and then "Plate 1.5".
    step (6);
    step (-2);
    EXPECT_EQ (loaded.joinIntoString (","), "Deep,Hall 2,Hall 10,Plate 1.5,Own,Deep,Own,Plate 1.5");

    // A new file in front of the current one does not shift the place.
    ASSERT_TRUE (preset ("A/Attic").create().wasOk());
    // "Plate 1.5" moves from the fourth place to the fifth. Stepping from the old index would
    // select it again, so the place has to follow the file.
    step (1);
    EXPECT_EQ (box->getText(), "Own");

    box->setRootFolder (test::file ("Missing"));
    loaded.clear();
    step (1);
    step (-1);
    EXPECT_TRUE (loaded.isEmpty());
}

TEST_F (PresetMenu, NoPresetIsCurrentUnlessItIsListed)
{
    ASSERT_TRUE (test::file ("Outside.vzp").create().wasOk());

    const std::pair<juce::String, const char*> cases[] {
        { "Init", "Init" },
        { "", "" },
        { preset ("A/Deleted").getFullPathName(), "Deleted" },
        { test::file ("Outside.vzp").getFullPathName(), "Outside" },
        { "C:\\Banks\\Foreign.vzp", "Foreign" },
    };

    for (const auto& [path, shown] : cases)
    {
        // Every case starts from a listed preset, so an empty path afterwards is the result of the
        // case. Replacing the text alone leaves the path as it was.
        box->setCurrentPreset (preset ("Own").getFullPathName());
        box->setText ("Snapshot 2");
        EXPECT_EQ (box->getCurrentPresetPath(), preset ("Own").getFullPathName());

        box->setCurrentPreset (path);
        EXPECT_EQ (box->getText(), shown);
        EXPECT_EQ (box->getCurrentPresetPath(), "");
    }
}

TEST_F (PresetMenu, FollowsLinksButVisitsEachFolderOnce)
{
    // This folder lies outside the root and is reached through "Shortcut", yet the menu shows it
    // by its own name, "Linked".
    ASSERT_TRUE (test::file ("Drive/Linked/Far.vzp").create().wasOk());
    ASSERT_TRUE (test::file ("Drive/Linked").createSymbolicLink (root.getChildFile ("Shortcut"), false));
    // This link leads back to the root and the next one to its own folder. Following them again
    // and again would never end, so neither appears in the menu.
    ASSERT_TRUE (root.createSymbolicLink (root.getChildFile ("A/Up"), false));
    ASSERT_TRUE (juce::File::createSymbolicLink (root.getChildFile ("B/Self"), ".", false));
    // "Empty" has a preset only in a subfolder, none of its own, and is skipped together with what
    // lies below it.
    ASSERT_TRUE (preset ("Empty/Inner/Unreached").create().wasOk());
    box->setSkipFoldersWithoutPresets();

    user.click (*box);
    EXPECT_EQ (test::menuTexts(), juce::StringArray ("A", "B", "Linked", "Own", "-", "Open presets folder"));
    EXPECT_EQ (test::menuTexts ({ "A" }), juce::StringArray ("C", "Hall 2", "Hall 10"));
    EXPECT_EQ (test::menuTexts ({ "B" }), juce::StringArray ("Plate 1.5"));
}
} // namespace
