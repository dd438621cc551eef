/*
 * Fills in and submits the browser's save form, then compares the written preset, the processor's
 * values and the table's selection. The fixture loads Church and opens the form before each test,
 * so the form starts with that preset's values. Saving over an existing preset asks first, and
 * tests that are not about the question switch it off so that SAVE goes straight to the write.
 */
#include "BrowserDriver.h"
#include "support/StateBytes.h"

using juce::StringArray;

namespace
{
struct SaveWindowTest : test::BrowserPageTest
{
    SaveWindowTest()
    {
        load ("Church");
        page->toggleSaveWindow();
    }

    bool isFormOpen() { return test::findVisible<SaveWindow> (window) != nullptr; }
    vortan::VortanBox& box (const juce::String& title) { return test::find<vortan::VortanBox> (window, title); }
    juce::Button& copyOption() { return test::find<juce::Button> (window, "Copy samples to Bank folder"); }
};
} // namespace

TEST_F (SaveWindowTest, OpensWithTheCurrentPresetAndKeepsWhatIsTypedThroughALayout)
{
    driver.fill ("Tags:", "typed");
    // Resizing lays the form out again. Text not yet saved has to survive that, and the other
    // fields must still show Church's values.
    driver.click ("Enlarge/Shrink Browser");

    EXPECT_EQ (StringArray (driver.textOf ("Name:"), driver.textOf ("Tags:"), driver.textOf ("Author:"),
                            box ("Category:").getText(), box ("Bank:").getText()),
               StringArray ("Church", "typed", "Al", "Halls", "Factory"));
    EXPECT_TRUE (driver.textOf ("IR2 Path:").endsWith ("Factory/Samples/Small.wav"));

    driver.click ("CANCEL");
    EXPECT_EQ (driver.selectedNames ("Presets"), StringArray ("Church"));
    // The typed tags lived in the form alone, so cancelling leaves the processor with the old
    // ones.
    EXPECT_EQ (processor.presetTags.load(), "stone");
}

TEST_F (SaveWindowTest, SavesIntoAnotherBankWithItsSamples)
{
    // Written before User is chosen. Halls is not among these categories, so the saved preset is
    // expected to get the first of them, Mine.
    test::writeText (inBanks ("User/settings.vzs"), "<S><CATEGORIES CatNames='Mine|Yours'/></S>");
    // While Factory is the target, its samples are already in place. Choosing User below makes the
    // option available.
    EXPECT_FALSE (copyOption().isEnabled());

    user.click (box ("Bank:"));
    test::chooseMenuItem ({ "User" });
    test::deliverMessages();
    user.click (copyOption());
    // The dot belongs to the name. Treating ".5" as an extension and replacing it would save "Nave
    // 1.vzp".
    driver.fill ("Name:", "Nave 1.5");
    driver.click ("SAVE");

    const auto saved = inBanks ("User/Nave 1.5.vzp");
    EXPECT_EQ (test::readAttribute (saved, "STATE", "WaveFile2"), "Samples/Small.wav");
    EXPECT_EQ (test::readAttribute (saved, "STATE", "Snapshot"), "(absent)");
    EXPECT_EQ (test::readAttribute (saved, "ATTRIBUTES", "Category"), "Mine");
    EXPECT_EQ (test::readAttribute (saved, "ATTRIBUTES", "Rating"), "4");
    EXPECT_EQ (juce::parseXML (saved)->getNumAttributes(), 0);
    EXPECT_TRUE (inBanks ("User/Samples/Big.wav").hasIdenticalContentTo (inBanks ("Factory/Samples/Big.wav")));

    EXPECT_EQ (processor.currentPresetPath.load(), saved.getFullPathName());
    EXPECT_EQ (driver.selectedNames ("Banks"), StringArray ("User"));
    EXPECT_EQ (driver.selectedNames ("Presets"), StringArray ("Nave 1.5"));
}

TEST_F (SaveWindowTest, AsksBeforeOverwritingUnlessToldNotTo)
{
    // Switched off so that the form stays open and can be saved several times, as the last check
    // confirms.
    driver.click ("Return to browser after saving");
    driver.fill ("Author:", "First");
    driver.click ("SAVE");
    // Refusing leaves the file as it was and the form filled in, so the next SAVE can ask again
    // with the same author.
    test::answerCancel();
    EXPECT_EQ (attributeOf ("Church", "Author"), "Al");

    driver.click ("SAVE");
    EXPECT_EQ (driver.acceptBox(), "Overwrite");
    EXPECT_EQ (attributeOf ("Church", "Author"), "First");

    driver.click ("Don't ask before overwriting");
    driver.fill ("Author:", "Second");
    driver.click ("SAVE");
    EXPECT_EQ (attributeOf ("Church", "Author"), "Second");
    EXPECT_TRUE (isFormOpen());
}

TEST_F (SaveWindowTest, AFailedSaveIsReportedAndNotRecorded)
{
    // This folder occupies the path that the name "In the way" leads to, so no file can be written
    // there.
    inBanks ("Factory/In the way.vzp").createDirectory();
    driver.click ("Don't ask before overwriting");
    driver.fill ("Tags:", "typed");
    const auto before = test::readTree (banks);

    // Each name fails for its own reason: the first two are not valid names, the third meets the
    // folder, and Dome could be overwritten but for the full disk.
    for (const auto* name : { " ", "../x", "In the way", "Dome" })
    {
        const test::ScopedFullDisk fullDisk (1000);
        driver.fill ("Name:", name);
        driver.click ("SAVE");
        EXPECT_EQ (driver.acceptBox(), "Problem saving Preset") << name;
    }

    EXPECT_TRUE (isFormOpen());
    EXPECT_EQ (test::readTree (banks), before);
    EXPECT_EQ (processor.currentPresetPath.load(), pathOf ("Factory/Church.vzp"));
    // The form says "typed", but a failed save must not pass that on to the processor.
    EXPECT_EQ (processor.presetTags.load(), "stone");
}

// Text copied from a word processor can hold a vertical tab, which XML has no way to write.
TEST_F (SaveWindowTest, APastedControlCharacterIsSavedAsASpaceAndLeavesTheHostStateReadable)
{
    for (const auto* field : { "Tags:", "Author:" })
        driver.paste (test::find<juce::TextEditor> (window, field), "a" + juce::String::charToString (0x0b) + "b");

    driver.click ("Don't ask before overwriting");
    driver.click ("SAVE");
    EXPECT_EQ (attributeOf ("Church", "Tags"), "a b");

    const auto state = test::getState (processor);
    // With the tags emptied here, only a state that can be parsed brings "a b" back.
    processor.presetTags.store ({});
    test::setState (processor, state);
    EXPECT_EQ (StringArray (processor.presetTags.load(), processor.presetAuthor.load()), StringArray ("a b", "a b"));
}
