/*
 * Runs the export page as a user would, with a real processor, real files and saved settings. Each
 * test starts with a stereo response of 4000 samples in the first slot and a target path already
 * entered. An export runs on after the click, so tests wait for isExporting to turn false before
 * they read the file. The options start at their defaults, with automatic numbering and silent
 * overwriting switched on.
 */
#include "panels/export/Export.h"

#include "panels/PageFixture.h"
#include "support/Snapshots.h"

namespace
{
using test::readWav;

struct ExportPage : PageFixture<Export>
{
    ExportPage()
    {
        rig.load (0, response);
        user.replaceText (pathEditor(), target.getFullPathName());
        // Return commits the path that was typed.
        user.pressKey (juce::KeyPress::returnKey);
    }

    void waitForExport()
    {
        // A failed ASSERT leaves only this helper, and the calling test goes on.
        ASSERT_TRUE (test::waitUntil ([&] { return ! page->isExporting(); }));
    }

    void exportNow()
    {
        click ("EXPORT");
        waitForExport();
    }

    juce::TextEditor& endField() { return test::find<juce::TextEditor> (*page, "Sample End:"); }

    // Waits, because the field follows the slot with a delay.
    bool waitForEnd (const juce::String& text)
    {
        return test::waitUntil ([&] { return endField().getText() == text; });
    }

    const test::Audio response = test::decayingNoise (2, 4000, 1);
    const juce::File target = test::file ("out/Hall.wav");
};

TEST_F (ExportPage, WritesTheResponseThatTheSlotHadAtTheClick)
{
    test::saveSnapshot (*page, "export-page", 2.0f);
    // Different lengths, 4000, 500 and 700, tell the responses apart in the exported files.
    rig.load (1, test::noise (2, 500, 2));

    click ("EXPORT");
    // Both the editor's slot and the response in slot 1 change while the export may still be
    // running. The file must hold what was there at the click.
    processor.currentIrInEditor = 1;
    rig.load (0, test::noise (2, 700, 3));
    waitForExport();
    EXPECT_LT (test::residualDecibels (readWav (target), response), -120.0)
        << "at its own level, without the auto gain";

    // The editor now shows the second slot, hence 500 samples. Hall.wav exists by now, so the name
    // gets a number and the path field shows it.
    exportNow();
    EXPECT_EQ (readWav (target.getSiblingFile ("Hall (2).wav")).getNumSamples(), 500);
    EXPECT_TRUE (pathEditor().getText().endsWith ("Hall (2).wav"));
    EXPECT_FALSE (test::isDialogOpen());
}

TEST_F (ExportPage, EachControlSavesItsOption)
{
    // One click flips each option, so the expected value is the opposite of its default.
    const std::tuple<const char*, const char*, const char*> toggles[] {
        { "Auto Increment Filename", "ExportAutoIncrement", "0" },
        { "Don't ask before overwriting", "ExportOverwrite", "0" },
        { "Override Start and End", "ExportOverrideStartEnd", "1" },
        { "Trim Silence", "ExportTrimSilence", "1" },
        { "Auto Gain (compensation)", "ExportAutoGain", "0" },
        { "Normalize", "ExportNormalize", "1" },
    };

    for (const auto& [text, key, expected] : toggles)
    {
        click (text);
        EXPECT_EQ (saved (key), expected) << text;
    }

    // What is saved is a number, not the item's text: the rate and the depth as they are, the
    // format and the clip mode as their codes.
    const std::tuple<const char*, const char*, const char*, int> boxes[] {
        { "Sample Rate:", "88200", "ExportSampleRate", 88200 },
        { "Bit Rate:", "16", "ExportBitRate", 16 },
        { "File Format:", "FLAC", "ExportFormat", 3 },
        { "Clip:", "Soft", "ExportClip", 3 },
    };

    for (const auto& [box, item, key, expected] : boxes)
    {
        choose (box, item);
        EXPECT_EQ (saved (key).getIntValue(), expected) << box;
    }

    // Choosing FLAC has also changed the extension of the path, both in the field and in the
    // settings.
    EXPECT_EQ (saved ("ExportPath"), target.withFileExtension ("flac").getFullPathName());
    EXPECT_EQ (pathEditor().getText(), saved ("ExportPath"));
}

TEST_F (ExportPage, AsksBeforeOverwritingWhenToldTo)
{
    ASSERT_TRUE (target.replaceWithText ("old"));
    // Both options are on by default. With numbering on, the export would evade the old file; with
    // the second one on, it would replace it without a question.
    click ("Auto Increment Filename");
    click ("Don't ask before overwriting");

    click ("EXPORT");
    EXPECT_EQ (test::openDialog().message, "The file \"Hall.wav\" already exists. Do you want to overwrite it?");
    test::saveSnapshot (*page, "export-overwrite", 2.0f);
    click ("Cancel");
    // Cancel ends the export at once and leaves the old content in place.
    EXPECT_FALSE (page->isExporting());
    EXPECT_EQ (target.loadFileAsString(), "old");

    click ("EXPORT");
    click ("OK");
    waitForExport();
    EXPECT_EQ (readWav (target).getNumSamples(), 4000);
}

TEST_F (ExportPage, SaysWhyNothingWasExported)
{
    // Nothing was loaded into this slot. The message counts slots from 1.
    processor.currentIrInEditor = 1;
    exportNow();
    EXPECT_TRUE (test::openDialog().message.contains ("IR 2 is empty"));
    EXPECT_FALSE (target.exists());
    // Closes the first message, so that the next check cannot read it again.
    test::answerOk();

    // The path is taken even without Return. It leads through a file.
    processor.currentIrInEditor = 0;
    ASSERT_TRUE (target.replaceWithText ("old"));
    user.replaceText (pathEditor(), "Hall.wav/inside");
    exportNow();
    EXPECT_TRUE (test::openDialog().message.contains ("inside.wav"));
    // Hall.wav is a file, so no folder can be made in its place, and the failed attempt must not
    // damage it.
    EXPECT_EQ (target.loadFileAsString(), "old");
    test::saveSnapshot (*page, "export-failed", 2.0f);
}

TEST_F (ExportPage, StopAndClosingLeaveAWholeFileOrNone)
{
    // An empty folder passes as well, since the export may or may not finish before it is stopped.
    // A leftover of another type or a shorter file fails.
    const auto expectNothingPartial = [&]
    {
        for (const auto& file : target.getParentDirectory().findChildFiles (juce::File::findFiles, false))
            EXPECT_TRUE (file.hasFileExtension ("wav") && readWav (file).getNumSamples() == 4000);

        EXPECT_FALSE (test::isDialogOpen());
    };

    // Called directly, so that the page cannot notice the end of the export in between.
    auto& button = test::find<juce::Button> (*page, "EXPORT");
    // The same button starts and stops, depending on whether an export is running.
    button.onClick();
    EXPECT_EQ (button.getButtonText(), "STOP");
    button.onClick();
    waitForExport();
    EXPECT_EQ (button.getButtonText(), "EXPORT");
    expectNothingPartial();

    click ("EXPORT");
    // The folder is checked right after this, so the page's destructor must have ended the
    // writing. The button is gone from here on.
    page.reset();
    expectNothingPartial();
}

TEST_F (ExportPage, FieldsFollowTheSlotUnlessOverridden)
{
    EXPECT_TRUE (waitForEnd ("4000"));
    click ("Override Start and End");

    // An end beyond the response falls back to its length, 4000.
    user.replaceText (endField(), "5000");
    EXPECT_TRUE (waitForEnd ("4000"));
    // Letters are filtered out while typing.
    user.replaceText (endField(), "12ab");
    EXPECT_EQ (endField().getText(), "12");

    processor.currentIrInEditor = 1;
    page->showOptions();
    EXPECT_EQ (endField().getText(), "12") << "an empty slot does not wipe the number";

    processor.currentIrInEditor = 0;
    exportNow();
    // The number kept through the visit to the empty slot is still in force: samples 0 to 11.
    EXPECT_EQ (readWav (target).getNumSamples(), 12);

    click ("Reset Sample End");
    EXPECT_EQ (endField().getText(), "4000");
}

TEST_F (ExportPage, FieldsCountInTheLoadedResponseWhichTheSlotHasCutAlready)
{
    // A file at another rate than the host's, whose end the slot cuts off.
    rig.set ("End 1", 0.86f);
    processor.setIRFile (0, test::writeAudio ("44k.wav", test::decayingNoise (2, 44100, 4), 44100.0).getFullPathName());
    rig.settle();

    const auto held = processor.engines[0].getPreparedIR();
    // The slot holds the response at the host's rate and already cut, 0.86 * 48000 = 41280, while
    // the field counts in the file's own samples, 0.86 * 44100 = 37926.
    ASSERT_EQ (held->samples.getNumSamples(), 41280) << "0.86 of a second at 48 kHz";
    EXPECT_TRUE (waitForEnd ("37926"));
    test::saveSnapshot (*page, "export-fields", 1.0f);

    click ("Override Start and End");
    // The end 37926 has to be converted to the host's rate. Taken as it stands, it would cut off
    // 3354 samples.
    exportNow();
    EXPECT_EQ (readWav (target).getNumSamples(), 41280) << "all of what the slot holds";

    // 44100 is the end of the file but lies behind the slot's cut, so the export stops at 41280.
    // The start 22050 becomes 24000.
    user.replaceText (endField(), "44100");
    user.replaceText (test::find<juce::TextEditor> (*page, "Sample Start:"), "22050");
    exportNow();
    EXPECT_EQ (readWav (target.getSiblingFile ("Hall (2).wav")).getNumSamples(), 41280 - 24000)
        << "from half a second at 48 kHz to the end";

    // Reset goes back to the slot's cut and not to the end of the file.
    click ("Reset Sample End");
    EXPECT_EQ (endField().getText(), "37926");
}

TEST_F (ExportPage, ChooserSetsThePath)
{
    click (". . .");
    EXPECT_EQ (test::openDialog().fileQuery.mode, FileQuery::Mode::saveFile);
    // The ".5" is part of the name: the extension is added after it and does not replace it.
    test::answerWithFile (test::file ("Plate 1.5"));

    exportNow();
    EXPECT_TRUE (test::file ("Plate 1.5.wav").existsAsFile());
}
} // namespace
