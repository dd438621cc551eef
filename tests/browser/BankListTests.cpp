/*
 * Works the list of banks through the page as a user would, then checks the tables, the
 * processor's stored selection and the files on disk. The fixture supplies the banks Factory and
 * User, with Factory selected at first. Questions and message boxes are answered in the order in
 * which they appear, so each answer belongs to the step just before it.
 */
#include "BrowserDriver.h"

using juce::StringArray;
using BankListTest = test::BrowserPageTest;

TEST_F (BankListTest, AnotherBankClearsTheCategoryAndGetsASettingsFile)
{
    driver.select ("Categories", "Halls");
    driver.select ("Banks", "User");

    EXPECT_EQ (processor.presetBank.load(), "User");
    EXPECT_EQ (processor.presetCategory.load(), "");
    EXPECT_EQ (driver.names ("Presets"), StringArray ("Mine"));
    EXPECT_TRUE (driver.names ("Categories").isEmpty());
    // The fixture gives User no settings file, so this one was written when the bank was selected.
    EXPECT_EQ (test::readAttribute (inBanks ("User/settings.vzs"), "CATEGORIES", "CatNames"), "");
    // Selecting a bank loads no preset.
    EXPECT_EQ (processor.currentPresetPath.load(), "Init");
}

TEST_F (BankListTest, ABankNameFromAHostStateReachesNoOtherFolder)
{
    // The preset lies one folder above the banks, where a bank called .. would lead. It would be
    // listed if the stored name were followed.
    test::writePreset (inBanks ("../Secret.vzp"));
    processor.presetBank.store ("..");
    // The page has to be made anew to start from the stored name.
    reopen();

    EXPECT_TRUE (driver.names ("Presets").isEmpty());
    EXPECT_FALSE (inBanks ("../settings.vzs").exists());
}

TEST_F (BankListTest, CreatesABankUnlessItsNameIsTakenOrUnusable)
{
    // The blank that ends the first name is dropped, as the list below shows. The other two names
    // are refused with a box.
    for (const auto& [name, box] :
         { std::pair { "Bank 2 ", "" }, { "User", "Problem creating Bank" }, { "../x", "Problem creating Bank" } })
    {
        driver.click ("Add a new Bank");
        EXPECT_EQ (driver.textOf ("Name"), "");

        // Return with no name must leave the dialog open, or the name typed next would not reach
        // it.
        user.pressKey (juce::KeyPress::returnKey);
        user.type (name);
        user.pressKey (juce::KeyPress::returnKey);
        EXPECT_EQ (driver.acceptBox(), box) << name;
    }

    EXPECT_EQ (driver.names ("Banks"), StringArray ("Bank 2", "Factory", "User"));
    // A new bank is not selected by being created.
    EXPECT_EQ (driver.selectedNames ("Banks"), StringArray ("Factory"));
}

TEST_F (BankListTest, ADialogIsLeftByEscapeCancelOrAClickBesideIt)
{
    const std::function<void()> waysOut[] { [this] { user.pressKey (juce::KeyPress::escapeKey); },
                                            [this] { driver.click ("Cancel"); }, [this] { user.click (*page); } };

    for (const auto& leave : waysOut)
    {
        driver.click ("Add a new Bank");
        user.type ("Never");
        // A click at this point must not close the dialog, unlike the ways out listed above.
        user.click (*page, juce::Point (200, 130));
        ASSERT_NE (test::findVisible<AddWindow> (window), nullptr);

        // A usable name is in the field at the moment of leaving, so a way out that confirmed the
        // dialog would create the bank and fail the last check.
        driver.fill ("Name", "Never");
        leave();
        EXPECT_EQ (test::findVisible<AddWindow> (window), nullptr);
    }

    EXPECT_FALSE (inBanks ("Never").exists());
}

TEST_F (BankListTest, DeletesTheBankThatWasNamedAfterTwoQuestions)
{
    // The second click turns the order round, so User is now in the top row.
    driver.clickHeader ("Banks", "Banks");
    driver.clickHeader ("Banks", "Banks");
    ASSERT_EQ (driver.names ("Banks"), StringArray ("User", "Factory"));

    driver.click ("Remove selected Bank");
    test::answerOk();
    // The first question alone deletes nothing.
    test::answerCancel();
    EXPECT_TRUE (test::listTrash().isEmpty());

    driver.chooseFromRowMenu ("Banks", "User", { "Delete Bank" });
    test::answerOk();
    // Zoo sorts above User here and pushes it from the first row to the second while the second
    // question is open. Deleting by row number would now take Zoo.
    inBanks ("Zoo").createDirectory();
    page->rebuild();
    test::answerOk();

    EXPECT_EQ (test::listTrash(), StringArray ("User"));
    EXPECT_EQ (driver.names ("Banks"), StringArray ("Zoo", "Factory"));
    EXPECT_EQ (driver.selectedNames ("Banks"), StringArray ("Factory"));
}

TEST_F (BankListTest, WhatTheTrashRefusesIsReportedAndKept)
{
    test::blockTrash();
    const auto before = test::readTree (banks);

    driver.click ("Remove selected Bank");
    test::answerOk();
    // A bank takes two answers before anything is deleted, a preset with its responses just one.
    test::answerOk();
    EXPECT_EQ (driver.acceptBox(), "Problem deleting Bank");

    driver.chooseFromRowMenu ("Presets", "Church", { "Delete", "Delete Preset + IRs" });
    test::answerOk();
    EXPECT_EQ (driver.acceptBox(), "Problem deleting Preset");

    EXPECT_EQ (test::readTree (banks), before);
}

TEST_F (BankListTest, TheLoadedPresetFollowsItsRenamedBank)
{
    // Church uses two responses, so both requested paths have to follow the new name.
    load ("Church");

    driver.edit (driver.cell ("Banks", "Factory"), "User");
    EXPECT_EQ (driver.acceptBox(), "Problem renaming Bank");

    // A free name brings up a question first, and Cancel leaves the bank as it was.
    driver.edit (driver.cell ("Banks", "Factory"), "Stock");
    test::answerCancel();
    EXPECT_EQ (driver.names ("Banks"), StringArray ("Factory", "User"));

    driver.edit (driver.cell ("Banks", "Factory"), "Stock");
    test::answerOk();

    EXPECT_EQ (driver.selectedNames ("Banks"), StringArray ("Stock"));
    EXPECT_EQ (driver.names ("Presets").size(), 3);
    EXPECT_EQ (processor.presetBank.load(), "Stock");
    EXPECT_EQ (processor.currentPresetPath.load(), pathOf ("Stock/Church.vzp"));
    EXPECT_EQ (processor.requestedIrPath[0].load(), pathOf ("Stock/Samples/Big.wav"));
    EXPECT_EQ (processor.requestedIrPath[1].load(), pathOf ("Stock/Samples/Small.wav"));
}

TEST_F (BankListTest, AnImportThatFailsOrFindsNothingSaysSo)
{
    // The name User is taken, so this import fails.
    driver.importBank (inBanks ("Factory/Samples"), "User");
    EXPECT_EQ (driver.acceptBox(), "Import Error");

    // The one file in this folder is hidden, so there is nothing to import.
    driver.importBank (test::writeText (test::file ("source/.hidden.wav"), "x").getParentDirectory(), "Empty");
    EXPECT_EQ (test::openDialog().message, "No valid Impulse Response has been found!");
}

TEST_F (BankListTest, TheCurrentBankIsShownOnceItIsThereInAnyLetterCase)
{
    // No bank of this name exists yet. The stored name has to wait until the import makes Vintage,
    // and then match it in spite of the capital letter.
    processor.presetBank.store ("vintage");
    page->syncSelection();
    driver.importBank (inBanks ("Factory/Samples"), "Vintage");

    EXPECT_EQ (driver.selectedNames ("Banks"), StringArray ("Vintage"));
    EXPECT_EQ (driver.names ("Presets"), StringArray ("Big", "Small"));
}
