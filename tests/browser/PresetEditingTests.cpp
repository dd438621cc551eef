/*
 * Checks the functions that rename, edit and delete preset files, working on real files in a test
 * folder. The pattern is to read the whole folder first, make calls that must fail, compare the
 * folder with that copy, and only then make the call that succeeds. So a failure counts as handled
 * only if it left no trace on disk.
 */
#include "TestLibrary.h"
#include "browser/library/PresetEditing.h"

#include <thread>

using juce::File;
using juce::StringArray;

TEST (PresetEditing, ARenameStaysInItsFolderAndReplacesNothing)
{
    const auto preset = test::writePreset (test::file ("banks/Bank/A.vzp"), "", "Tags='a'");
    test::writePreset (test::file ("banks/Bank/B.vzp"));
    const auto before = test::readTree (test::file ("banks"));

    // In turn: a name that is taken, one that leads out of the folder, an empty one, a hidden file
    // and one with a colon.
    for (const auto* name : { "B", "../x", "", ".x", "a:b" })
        EXPECT_TRUE (library::renamePreset (preset, name).result.failed()) << name;

    EXPECT_TRUE (library::renamePreset (test::file ("banks/Bank/Gone.vzp"), "C").result.failed());
    EXPECT_EQ (test::readTree (test::file ("banks")), before);

    // The dot belongs to the name. Taken for the start of an extension, it would cost the ".5".
    ASSERT_TRUE (library::renamePreset (preset, "Hall 1.5").result);
    EXPECT_EQ (test::listTree (test::file ("banks/Bank")), StringArray ("B.vzp", "Hall 1.5.vzp"));
}

TEST (PresetEditing, AnEditChangesOneAttributeOrNothing)
{
    const auto preset = test::writePreset (test::file ("bank/A.vzp"), "Mix1='0.25' Future='&lt;x'", "Rating='2'");
    // Well-formed, but without an ATTRIBUTES element. The edit has to fail instead of adding one.
    const auto bare = test::writeText (test::file ("bank/B.vzp"), "<Vyrmoth2_SETTINGS><STATE/></Vyrmoth2_SETTINGS>");
    const auto broken = test::writeText (test::file ("bank/C.vzp"), "<Vyrmoth2_SETT");
    const auto before = test::readTree (test::file ("bank"));
    const library::AttributeEdit edit { "Tags", juce::CharPointer_UTF8 ("gro\xc3\x9f & \"wide\"") };

    for (const auto& file : { bare, broken, test::file ("bank/Gone.vzp") })
        EXPECT_TRUE (library::writePresetAttribute (file, edit).failed());
    {
        // The room runs out in the middle of the write, and the old preset must still be whole.
        // The limit ends with this block, before the edit that has to succeed.
        const test::ScopedFullDisk fullDisk (60);
        EXPECT_TRUE (library::writePresetAttribute (preset, edit).failed());
    }
    EXPECT_EQ (test::readTree (test::file ("bank")), before);

    // Parsed before the edit and changed in memory. The comparison after it covers the rest of the
    // file too, including the attribute Future and the order of the attributes.
    const auto expected = juce::parseXML (preset);
    expected->getChildByName ("ATTRIBUTES")->setAttribute ("Tags", edit.value);

    ASSERT_TRUE (library::writePresetAttribute (preset, edit));
    EXPECT_TRUE (juce::parseXML (preset)->isEquivalentTo (expected.get(), false));
}

// Text pasted from a word processor can hold a vertical tab, which XML has no way to write.
TEST (PresetEditing, AnEditWithCharactersThatXmlCannotHoldLeavesThePresetReadable)
{
    const auto preset = test::writePreset (test::file ("bank/A.vzp"), "Mix1='0.25'", "Rating='2'");
    const auto pasted = "Hall" + juce::String::charToString (0x0b) + "Big" + juce::String::charToString (0x1b)
                        + juce::String::charToString (0xffff) + juce::String (juce::CharPointer_UTF8 (" gro\xc3\x9f"));

    ASSERT_TRUE (library::writePresetAttribute (preset, { "Tags", pasted }));
    // This second edit has to parse what the first one wrote, so it would fail if a forbidden
    // character had reached the file.
    ASSERT_TRUE (library::writePresetAttribute (preset, { "Author", "Me" }));

    const auto header = library::readPresetHeader (preset);
    // One space replaces each of the three characters. The last two and the space that was pasted
    // after them make the three in a row.
    EXPECT_EQ (header.attributes.tags, juce::String (juce::CharPointer_UTF8 ("Hall Big   gro\xc3\x9f")));
    EXPECT_EQ (header.attributes.rating, "2");
    EXPECT_EQ (header.attributes.author, "Me");
}

TEST (PresetEditing, ABatchGoesOnAfterAFailureAndStopsWhenAsked)
{
    const juce::Array presets { test::writeText (test::file ("Broken.vzp"), "<"), test::file ("Gone.vzp"),
                                test::writePreset (test::file ("A.vzp")), test::writePreset (test::file ("B.vzp")) };

    // The counter says stop from the fourth question on. Broken, Gone and A have their turn, and B
    // stays as it was.
    const auto outcome =
        library::writePresetAttributes (presets, { "Author", "Me" }, [asked = 0]() mutable { return ++asked > 3; });

    EXPECT_EQ (outcome.edited, juce::Array { presets[2] });
    EXPECT_TRUE (outcome.result.getErrorMessage().startsWith ("1 of 4"));
    // An edit must not create a preset that has disappeared.
    EXPECT_FALSE (presets[1].exists());
    EXPECT_EQ (test::readAttribute (presets[2], "ATTRIBUTES", "Author"), "Me");
    EXPECT_EQ (test::readAttribute (presets[3], "ATTRIBUTES", "Author"), "(absent)");
}

TEST (PresetEditing, BatchesThatRunAtOnceLoseNoEdit)
{
    juce::Array<File> presets;

    for (int i = 0; i < 40; ++i)
        presets.add (test::writePreset (test::file (juce::String (i) + ".vzp")));

    // Each thread writes its own attribute to the same 40 files. If two of them read a file in the
    // same state and both wrote it back, the later write would drop the earlier one's attribute.
    const std::array attributes { "Author", "Rating", "Tags" };
    {
        // A jthread joins when it is destroyed, so the end of this block waits for all three
        // before the files are read. It also keeps the variables captured by reference alive for
        // long enough.
        std::vector<std::jthread> threads;

        for (const auto* attribute : attributes)
            threads.emplace_back (
                [&, attribute] {
                    EXPECT_TRUE (
                        library::writePresetAttributes (presets, { attribute, "1" }, [] { return false; }).result);
                });
    }

    for (const auto& preset : presets)
        for (const auto* attribute : attributes)
            ASSERT_EQ (test::readAttribute (preset, "ATTRIBUTES", attribute), "1");
}

TEST (PresetEditing, DeletingTrashesOnlyAudioFilesAndOnlyAfterThePreset)
{
    const auto audio = test::writeText (test::file ("bank/Hall.FLAC"), "x");
    const auto document = test::writeText (test::file ("bank/Thesis.pdf"), "x");

    // No preset has this name, for instance because it was renamed meanwhile. The call succeeds,
    // but the audio stays, as the preset that uses it may live on under another name.
    EXPECT_TRUE (library::deletePreset (test::file ("bank/Renamed.vzp"), { audio }));
    EXPECT_TRUE (audio.exists());

    EXPECT_TRUE (library::deletePreset (test::writePreset (test::file ("bank/A.vzp")), { audio, document }));
    EXPECT_EQ (test::listTrash(), StringArray ("A.vzp", "Hall.FLAC"));
    EXPECT_EQ (test::listTree (test::file ("bank")), StringArray ("Thesis.pdf"));
}

TEST (PresetEditing, APresetThatIsALinkIsEditedInTheBankAlone)
{
    const auto outside = test::writePreset (test::file ("home/Mine.vzp"), "", "Rating='1'");
    const auto link = test::file ("bank/Mine.vzp");
    ASSERT_TRUE (outside.createSymbolicLink (link, false));

    ASSERT_TRUE (library::writePresetAttribute (link, { "Rating", "5" }));
    // The edit puts a file of its own in the place of the link, so the file outside the bank keeps
    // its rating of 1.
    EXPECT_FALSE (link.isSymbolicLink());
    EXPECT_EQ (test::readAttribute (link, "ATTRIBUTES", "Rating"), "5");
    EXPECT_EQ (test::readAttribute (outside, "ATTRIBUTES", "Rating"), "1");
}

TEST (PresetEditing, APresetThatIsABrokenLinkCanBeDeleted)
{
    const auto link = test::file ("Linked.vzp");
    ASSERT_TRUE (test::file ("Gone.vzp").createSymbolicLink (link, false));

    // A check that follows the link would find nothing and take the preset for missing. The link
    // itself has to go to the trash.
    EXPECT_TRUE (library::deletePreset (link, {}));
    EXPECT_EQ (test::listTrash(), StringArray ("Linked.vzp"));
}
