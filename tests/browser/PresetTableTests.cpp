/*
 * Drives the browser's preset table with clicks, keys, typed text and menus, then checks what
 * comes of it in the processor, the preset files, the trash and the dialogs. The tests share the
 * fixture's small library: its Factory bank lists Booth, Church and Dome in that order, and the
 * row numbers below rest on it. Church holds two responses, Big.wav and then Small.wav, while Dome
 * holds Big.wav and Booth Small.wav. A current preset path of "Init" means that no preset has been
 * loaded. Where a test adds files and wants them listed, it calls syncSelection or rebuild first.
 */
#include "BrowserDriver.h"

#include "browser/lists/PresetColumns.h"
#include "support/Snapshots.h"
#include "support/StateBytes.h"
#include "widgets/Palette.h"

using juce::String;
using juce::StringArray;
using PresetTableTest = test::BrowserPageTest;

// Rows 1, 0 and 2 are Church, Booth and Dome. Church is reported at once, Booth is overtaken
// before its turn comes, and Dome follows when the burst has settled.
TEST_F (PresetTableTest, ABurstOfSelectionsIsReportedAtItsStartAndItsEnd)
{
    StringArray picks;
    test::find<Browser> (window).onPresetPicked = [&] (const library::Preset& preset) { picks.add (preset.name); };

    for (const auto row : { 1, 0, 2 })
        driver.table ("Presets").selectRow (row);

    // Checked before waitUntil lets timers run, which shows that the first pick is reported within
    // selectRow itself and that the last one is still held back.
    EXPECT_EQ (picks, StringArray ("Church"));
    ASSERT_TRUE (test::waitUntil ([&] { return picks.size() > 1; }));
    EXPECT_EQ (picks, StringArray ("Church", "Dome"));
}

TEST_F (PresetTableTest, LoadBufferingHoldsTheNextPickBackForLonger)
{
    processor.settings.presetLoadBuffering = true;
    page->rebuild();

    // Timers fire in the order in which they fall due, however busy the machine is.
    StringArray events;
    test::find<Browser> (window).onPresetPicked = [&] (const library::Preset& preset) { events.add (preset.name); };
    // The marker starts before the picks. If Dome were held back for clearly less than a second,
    // the list would read Church, Dome, 1000 ms.
    juce::Timer::callAfterDelay (1000, [&] { events.add ("1000 ms"); });

    for (const auto row : { 1, 2 })
        driver.table ("Presets").selectRow (row);

    ASSERT_TRUE (test::waitUntil ([&] { return events.size() == 3; }));
    EXPECT_EQ (events, StringArray ("Church", "1000 ms", "Dome"));
}

TEST_F (PresetTableTest, WithoutAPresetTheFirstRowIsSelectedButLoadedOnlyByAClick)
{
    EXPECT_EQ (driver.selectedNames ("Presets"), StringArray ("Booth"));
    EXPECT_EQ (processor.currentPresetPath.load(), "Init");

    load ("Booth");
    EXPECT_EQ (processor.requestedIrPath[0].load(), pathOf ("Factory/Samples/Small.wav"));

    // Moving from row 0 to row 1 by key also shows that the table has the keyboard focus after a
    // load.
    user.pressKey (juce::KeyPress::downKey);
    EXPECT_EQ (driver.selectedNames ("Presets"), StringArray ("Church"));
}

TEST_F (PresetTableTest, APickWhoseFileHasGoneLoadsNothing)
{
    // The file goes after the page has listed it and the page is not told, so the row is still
    // there to be picked.
    inBanks ("Factory/Dome.vzp").deleteFile();
    driver.select ("Presets", "Dome");

    EXPECT_EQ (processor.currentPresetPath.load(), "Init");
}

TEST_F (PresetTableTest, APickThatCannotBeReadSaysSo)
{
    // The text breaks off inside the opening tag of the root, so the file exists but does not
    // parse.
    test::writeText (inBanks ("Factory/Dome.vzp"), "<Vyrmoth2_SETT");
    driver.select ("Presets", "Dome");

    EXPECT_EQ (driver.acceptBox(), "Problem loading Preset");
}

TEST_F (PresetTableTest, APresetInASubFolderKeepsItsBankAndCategory)
{
    // The file lies in Factory/More, so its parent folder is not its bank. After reopening,
    // Factory must be selected all the same.
    test::writePreset (inBanks ("Factory/More/Attic.vzp"), "", "Category='Plates'");
    processor.settings.searchSubfolders = true;
    page->rebuild();

    load ("Attic");
    EXPECT_EQ (processor.presetCategory.load(), "Plates");

    reopen();
    EXPECT_EQ (driver.selectedNames ("Banks"), StringArray ("Factory"));
    EXPECT_EQ (driver.selectedNames ("Presets"), StringArray ("Attic"));
}

TEST_F (PresetTableTest, APresetLoadedThroughALinkToItsBankIsStillTheCurrentOne)
{
    const auto bank = test::file ("Moved");
    // The bank has to move first, because the link takes over its old name. The && keeps that
    // order and makes no link if the move failed.
    ASSERT_TRUE (inBanks ("Factory").moveFileTo (bank) && bank.createSymbolicLink (inBanks ("Factory"), false));
    // This load bypasses the table and names the file through the link, so syncSelection has to
    // match that path to the listed row.
    ASSERT_TRUE (processor.loadPresetFile (pathOf ("Factory/Dome.vzp")));
    page->syncSelection();
    EXPECT_EQ (driver.selectedNames ("Presets"), StringArray ("Dome"));

    driver.edit (driver.cell ("Presets", "Dome", "Tags"), "dark");
    driver.edit (driver.cell ("Presets", "Dome"), "Cupola");
    page->toggleSaveWindow();
    // The samples already lie in the bank being saved to, so there is nothing to copy. Reaching
    // that bank through a link must not make it count as another folder.
    EXPECT_FALSE (test::find<juce::Button> (window, "Copy samples to Bank folder").isEnabled());
    driver.click ("SAVE");
    EXPECT_EQ (driver.acceptBox(), "Overwrite");

    EXPECT_EQ (attributeOf ("Cupola", "Tags"), "dark");
    // Read through the moved folder, this shows that the save reached the real bank and that the
    // response is still stored relative to it.
    EXPECT_EQ (test::readAttribute (bank.getChildFile ("Cupola.vzp"), "STATE", "WaveFile"), "Samples/Big.wav");
}

TEST_F (PresetTableTest, SearchingAndSortingKeepTheSelectionWithItsPreset)
{
    load ("Dome");
    // The authors order the rows: Church has Al and Booth has Zoe, with Dome between them.
    driver.clickHeader ("Presets", "Author");
    EXPECT_EQ (driver.names ("Presets"), StringArray ("Church", "Dome", "Booth"));

    driver.fill ("Search", "cave");
    EXPECT_EQ (test::find<juce::Label> (test::find<Browser> (window)).getText(), "No presets found for: cave");

    // A search also matches the responses: Church and Booth use Small.wav, Dome does not. The
    // order by author stays.
    driver.fill ("Search", "small");
    EXPECT_EQ (driver.names ("Presets"), StringArray ("Church", "Booth"));
    // Dome stood at row 1, where Booth stands now. The selection belongs to the preset, so it must
    // not pass to Booth.
    EXPECT_TRUE (driver.selectedNames ("Presets").isEmpty());

    driver.fill ("Search", "big");
    EXPECT_EQ (driver.selectedNames ("Presets"), StringArray ("Dome"));
    EXPECT_EQ (processor.currentPresetPath.load(), pathOf ("Factory/Dome.vzp"));
}

TEST_F (PresetTableTest, AnEditReachesTheProcessorOnlyForTheLoadedPreset)
{
    driver.table ("Presets").getHeader().setColumnVisible (presetColumns::rating, true);
    load ("Church");

    driver.edit (driver.cell ("Presets", "Church", "Tags"), "dark");
    driver.edit (driver.cell ("Presets", "Church", "Author"), "Me");

    // Booth's reset comes after Church's rating, so a reset that leaked into the processor would
    // replace the "3" expected below.
    const std::tuple<String, String, String> choices[] { { "Church", "Category", "Plates" },
                                                         { "Church", "Rating", "* * *" },
                                                         { "Booth", "Rating", "Reset" } };

    for (const auto& [preset, column, item] : choices)
    {
        user.click (driver.cell ("Presets", preset, column));
        test::chooseMenuItem ({ item });
    }

    // In the order category, tags, rating, author. Three stars on the menu are stored as the digit
    // 3.
    const StringArray expected ("Plates", "dark", "3", "Me");
    EXPECT_EQ (StringArray (attributeOf ("Church", "Category"), attributeOf ("Church", "Tags"),
                            attributeOf ("Church", "Rating"), attributeOf ("Church", "Author")),
               expected);
    EXPECT_EQ (StringArray (processor.presetCategory.load(), processor.presetTags.load(), processor.presetRating.load(),
                            processor.presetAuthor.load()),
               expected);
    // Resetting one rating writes "0", whereas resetting all of them, as the batch test below
    // does, leaves the attribute empty.
    EXPECT_EQ (attributeOf ("Booth", "Rating"), "0");
    EXPECT_EQ (driver.cell ("Presets", "Church", "Rating").getText(), "* * *");
}

TEST_F (PresetTableTest, APastedControlCharacterIsWrittenAsASpaceAndLeavesTheHostStateReadable)
{
    load ("Church");
    auto& cell = driver.cell ("Presets", "Church", "Tags");
    user.doubleClick (cell);
    // The editor is dereferenced next, so the test has to end here if the double click opened
    // none.
    ASSERT_NE (cell.getCurrentTextEditor(), nullptr);
    // XML 1.0 cannot hold a form feed, not even as a character reference, so it has to be replaced
    // before it gets into the file or the host's state.
    driver.paste (*cell.getCurrentTextEditor(), "a" + String::charToString (0x0c) + "b");
    user.pressKey (juce::KeyPress::returnKey);
    EXPECT_EQ (attributeOf ("Church", "Tags"), "a b");

    const auto state = test::getState (processor);
    // Emptied first, so that the tags can come back only from the state. If that did not parse,
    // they would stay empty.
    processor.presetTags.store ({});
    test::setState (processor, state);
    EXPECT_EQ (processor.presetTags.load(), "a b");
}

TEST_F (PresetTableTest, AFailedEditOrRenameIsReportedAndUndone)
{
    load ("Church");
    // Holds the bytes of each file in the banks, so the comparison at the end would also notice a
    // temporary file left behind.
    const auto before = test::readTree (banks);
    {
        // The disk is full only within this scope. The rename comes after it and fails for another
        // reason: the name Dome is taken.
        const test::ScopedFullDisk fullDisk (50);
        driver.edit (driver.cell ("Presets", "Church", "Tags"), "dark");
    }
    EXPECT_EQ (driver.acceptBox(), "Problem editing Preset");

    driver.edit (driver.cell ("Presets", "Church"), "Dome");
    EXPECT_EQ (driver.acceptBox(), "Problem renaming Preset");

    EXPECT_EQ (driver.cell ("Presets", "Church", "Tags").getText(), "stone");
    EXPECT_EQ (processor.presetTags.load(), "stone");
    EXPECT_EQ (test::readTree (banks), before);
}

TEST_F (PresetTableTest, TheRowMenuOffersTheResponsesThatExist)
{
    // Only the load items differ between the presets tried, so the common rest is added here. The
    // menu is left open, and the end of the test works on the last one opened.
    const auto expectLoadItems = [this] (const String& preset, StringArray items)
    {
        user.rightClick (driver.cell ("Presets", preset, "Mode"));
        items.addArray ({ "-", "Show", "-", "Delete", "-", "Attributes" });
        EXPECT_EQ (test::menuTexts(), items);
    };

    // Dome has a single response, so its items carry no number. Church has two and names both.
    expectLoadItems ("Dome", { "Load IR in IR 1", "Load IR in IR 2" });
    expectLoadItems ("Church",
                     { "Load IR 1 in IR 1", "Load IR 1 in IR 2", "-", "Load IR 2 in IR 1", "Load IR 2 in IR 2" });

    // With Big.wav gone, the remaining response of Church keeps its number 2 instead of being
    // treated as a single one.
    inBanks ("Factory/Samples/Big.wav").deleteFile();
    expectLoadItems ("Church", { "Load IR 2 in IR 1", "Load IR 2 in IR 2" });
    EXPECT_EQ (test::menuTexts ({ "Show" }), StringArray ("Show Preset in Folder", "Show IR 2 in Folder"));

    test::chooseMenuItem ({ "Load IR 2 in IR 1" });
    EXPECT_EQ (processor.requestedIrPath[0].load(), pathOf ("Factory/Samples/Small.wav"));
    EXPECT_EQ (processor.currentPresetPath.load(), "Init");
}

TEST_F (PresetTableTest, DeletesThePresetThatWasNamedThoughItsRowHasMoved)
{
    load ("Dome"); // which shows its category alone
    driver.chooseFromRowMenu ("Presets", "Dome", { "Delete", "Delete Preset + IRs" });
    EXPECT_EQ (
        test::openDialog().message,
        "Are you sure you want to delete \"Dome\" and its IRs?\n\nThese go to the trash with it:\nSamples/Big.wav");

    // The question is still open while Attic moves the rows: Church 0 and Dome 1 become Attic 0,
    // Church 1 and Dome 2. Deleting by the row number of the click would take Church.
    test::writePreset (inBanks ("Factory/Attic.vzp"));
    page->syncSelection();
    test::answerOk();

    EXPECT_EQ (test::listTrash(), StringArray ("Big.wav", "Dome.vzp"));
    EXPECT_EQ (driver.names ("Presets"), StringArray ("Attic", "Church"));
    EXPECT_EQ (processor.currentPresetPath.load(), "Init");
}

TEST_F (PresetTableTest, OnlyResponsesInTheBankGoWithAPreset)
{
    const auto mix = test::writeText (test::file ("Music/My Mix.wav"), "mine");
    const auto take = test::writeText (test::file ("Music/Takes/Take.wav"), "mine");
    // Takes is in the bank by name only, since the link leads to Music. Files reached through it
    // must count as lying outside.
    ASSERT_TRUE (take.getParentDirectory().createSymbolicLink (inBanks ("Factory/Takes"), false));

    // In the first case one response lies outside the bank and one inside, so the question lists
    // both kinds. In the second neither lies inside, so it drops "and its IRs".
    const std::pair<String, String> cases[] {
        { "WaveFile='" + mix.getRelativePathFrom (inBanks ("Factory")) + "' WaveFile2='Samples/Small.wav'",
          "Are you sure you want to delete \"Odd\" and its IRs?\n\nThese go to the trash with it:\nSamples/Small.wav"
          "\n\nThese are not in the Bank, and stay where they are:\n"
              + mix.getFullPathName() },
        { "WaveFile='" + mix.getFullPathName() + "' WaveFile2='Takes/Take.wav'",
          "Are you sure you want to delete \"Odd\"?\n\nThese are not in the Bank, and stay where they are:\n"
              + mix.getFullPathName() + "\n" + inBanks ("Factory/Takes/Take.wav").getFullPathName() },
    };

    for (const auto& [state, question] : cases)
    {
        // Confirming the deletion trashes Odd.vzp, so each round writes it anew. The trash keeps
        // both, the second as Odd.vzp.2.
        test::writePreset (inBanks ("Factory/Odd.vzp"), state);
        page->syncSelection();
        driver.chooseFromRowMenu ("Presets", "Odd", { "Delete", "Delete Preset + IRs" });
        EXPECT_EQ (test::openDialog().message, question);
        test::answerOk();
    }

    EXPECT_EQ (test::listTrash(), StringArray ("Odd.vzp", "Odd.vzp.2", "Small.wav"));
    EXPECT_TRUE (mix.existsAsFile() && take.existsAsFile());
}

TEST_F (PresetTableTest, BatchesActOnTheListedRows)
{
    // Halls lists Church and Dome but not Booth, which must therefore keep its author and rating.
    driver.select ("Categories", "Halls");
    load ("Church");

    // The value comes from the row whose menu was opened: Dome's author, Mo, is also given to
    // Church.
    driver.chooseFromRowMenu ("Presets", "Dome", { "Attributes", "Set Author for all" });
    test::answerOk();
    driver.chooseFromRowMenu ("Presets", "Dome", { "Attributes", "Reset all Ratings" });
    test::answerOk();

    // Confirming does not mean that the batches have finished, so the test waits until both
    // results have reached the processor through the loaded preset.
    ASSERT_TRUE (test::waitUntil (
        [this] { return processor.presetAuthor.load() == "Mo" && processor.presetRating.load().isEmpty(); }));
    EXPECT_EQ (driver.cell ("Presets", "Church", "Author").getText(), "Mo");
    EXPECT_EQ (attributeOf ("Church", "Rating"), "");
    EXPECT_EQ (attributeOf ("Booth", "Author"), "Zoe");
    EXPECT_EQ (attributeOf ("Booth", "Rating"), "2");
}

TEST_F (PresetTableTest, ClosingDuringABatchLeavesEveryFileWhole)
{
    for (int i = 0; i < 200; ++i)
        test::writePreset (inBanks ("Factory/P" + String (i) + ".vzp"), "", "Rating='5'");

    page->syncSelection();
    user.rightClick (*driver.table ("Presets").getCellComponent (presetColumns::name, 0));
    test::chooseMenuItem ({ "Attributes", "Reset all Ratings" });
    test::answerOk();
    // The page goes before the pending messages are delivered, so whatever the batch still has
    // queued runs without it.
    page.reset();
    test::deliverMessages();

    // The 200 presets written here and the four files already in the folder. The search does not
    // descend into Samples, and a leftover temporary file would raise the count.
    EXPECT_EQ (inBanks ("Factory").getNumberOfChildFiles (juce::File::findFiles), 204);

    // The batch may or may not have reached a given file, so "5" and an empty rating both pass. A
    // file cut short would not parse and would give "(absent)".
    for (int i = 0; i < 200; ++i)
        ASSERT_NE (attributeOf ("P" + String (i), "Rating"), "(absent)");
}

TEST_F (PresetTableTest, WhileSlotTwoIsShownAPickAsksWhatToLoad)
{
    struct Case
    {
        String answer;
        bool dontAskAgain, loadsPreset;
    };

    // The answer that loads the preset has to come last: each round starts by expecting "Init",
    // and nothing in the loop brings that back.
    for (const auto& [answer, dontAskAgain, loadsPreset] :
         { Case { "Load IR", false, false }, { "Load IR", true, false }, { "Load Preset", true, true } })
    {
        // Remembered answers change these settings, so they are set back each time before the page
        // is reopened. Index 1 is the second slot.
        processor.settings.askForIR2 = true;
        processor.settings.loadIRonlyIntoSlot = false;
        processor.currentIrInEditor = 1;
        reopen();

        driver.select ("Presets", "Church");
        EXPECT_EQ (processor.currentPresetPath.load(), "Init");

        // The answers read in the order in which they are put, and the keys cannot reach the table beneath them.
        test::saveSnapshot (window, "load-question", 2.0f);
        EXPECT_LT (test::find<juce::TextButton> (window, "Load IR").getScreenX(),
                   test::find<juce::TextButton> (window, "Load Preset").getScreenX());
        // Church is row 1, so a key that got through would select Booth above it.
        user.pressKey (juce::KeyPress::upKey);
        EXPECT_EQ (driver.selectedNames ("Presets"), StringArray ("Church"));

        if (dontAskAgain)
            driver.click ("Don't ask again");

        driver.click (answer);

        EXPECT_EQ (processor.currentPresetPath.load() != "Init", loadsPreset);
        // Loading the preset puts Church's second response in the second slot, while loading only
        // the response puts its first one there.
        EXPECT_EQ (processor.requestedIrPath[1].load(),
                   pathOf (loadsPreset ? "Factory/Samples/Small.wav" : "Factory/Samples/Big.wav"));
        // Over the three rounds, AskForIR2 and LoadIRonlyIntoSlot end as true and false, false and
        // true, then false and false.
        EXPECT_EQ (GlobalSettings().getProductBool ("AskForIR2", true), ! dontAskAgain);
        EXPECT_EQ (GlobalSettings().getProductBool ("LoadIRonlyIntoSlot", false), dontAskAgain && ! loadsPreset);
    }
}

TEST_F (PresetTableTest, LoadingOnlyResponsesFillsTheShownSlotWithoutAQuestion)
{
    processor.settings.loadIRonlyIntoSlot = true;
    processor.currentIrInEditor = 1;
    driver.select ("Presets", "Dome");

    EXPECT_EQ (processor.requestedIrPath[0].load(), "");
    EXPECT_EQ (processor.requestedIrPath[1].load(), pathOf ("Factory/Samples/Big.wav"));
    EXPECT_EQ (processor.currentPresetPath.load(), "Init");
}

TEST_F (PresetTableTest, EachColumnButTheLastIsDividedDownToTheLastRow)
{
    auto& presets = driver.table ("Presets");
    auto& header = presets.getHeader();
    header.setColumnVisible (presetColumns::rating, true);
    driver.select ("Presets", "Church");

    // Taken after the selection, so that the picture shows the selected row as it is painted then.
    const auto picture = test::snapshot (presets);
    const auto lastColumn = header.getNumColumns (true) - 1;
    // Indices count visible columns only, so showing the rating shifts them. This pins down which
    // column is the last.
    ASSERT_EQ (header.getColumnIdOfIndex (lastColumn, true), presetColumns::ir);

    for (int column = 0; column <= lastColumn; ++column)
    {
        const auto right = header.getColumnPosition (column).getRight();

        // The first row, a striped one and the selected one.
        for (const auto row : { 0, 1, presets.getSelectedRow() })
        {
            const auto y = presets.getRowPosition (row, false).getCentreY();
            // A divider is two pixels wide. For a column whose right edge is 100, the outline
            // colour lies at 98 and the rule at 99.
            const auto isDivided = picture.getPixelAt (right - 2, y) == Palette::outline
                                   && picture.getPixelAt (right - 1, y) == Palette::tableRule;
            EXPECT_EQ (isDivided, column != lastColumn) << "column " << column << ", row " << row;
        }
    }
}
