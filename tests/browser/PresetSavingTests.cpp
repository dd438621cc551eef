/*
 * Saves presets whose state names up to two responses and a photo, and checks which paths the file
 * then holds and which copies appear beside it. save() builds the state and writes the preset P of
 * the bank, and storedPaths() reads the three paths back from disk. The rest concerns failures: a
 * save that breaks off leaves the bank as it was, and a name that leads out of the bank is
 * refused.
 */
#include "TestLibrary.h"
#include "browser/library/PresetSaving.h"
#include "core/Paths.h"

#include <sys/stat.h>

namespace
{
using juce::File;
using juce::String;
using juce::StringArray;

struct PresetSaving : testing::Test
{
    juce::Result save (const String& first, const String& second, bool copy, const String& photo = {}) const
    {
        juce::XmlElement state ("STATE");
        state.setAttribute ("WaveFile", first);
        state.setAttribute ("WaveFile2", second);
        state.setAttribute ("PhotoFile", photo);
        // Makes the preset larger than 2000 bytes, so that a disk with room for 1000 breaks off
        // its writing.
        state.setAttribute ("Padding", String::repeatedString ("x", 2000));
        return library::savePreset (preset, state, { .category = "Halls" }, copy);
    }

    StringArray storedPaths() const
    {
        return { test::readAttribute (preset, "STATE", "WaveFile"), test::readAttribute (preset, "STATE", "WaveFile2"),
                 test::readAttribute (preset, "STATE", "PhotoFile") };
    }

    static String create (const String& path, const String& content = "x")
    {
        return test::writeText (test::file (path), content).getFullPathName();
    }

    const File bank = test::file ("banks/Bank");
    const File preset = bank.getChildFile ("P.vzp");
};
} // namespace

TEST_F (PresetSaving, NamesFilesInsideTheBankRelativelyAndOthersAsTheyAre)
{
    const auto inside = create ("banks/Bank/Samples/Halls/a.wav");
    // The path of this folder begins with the path of the bank. A plain comparison of prefixes
    // would take the file for one inside it.
    const auto neighbour = create ("banks/Bank 2/b.wav");

    ASSERT_TRUE (save (inside, neighbour, false, create ("banks/Bank/Photos/a.jpg")));
    EXPECT_EQ (storedPaths(), StringArray ("Samples/Halls/a.wav", neighbour, "Photos/a.jpg"));

    // Neither path leads to a file here, so there is nothing to copy. Both are stored as they are,
    // and the save succeeds.
    ASSERT_TRUE (save ("D:\\IRs\\Missing.wav", "./TrueStereoQuad", true));
    EXPECT_EQ (storedPaths(), StringArray ("D:\\IRs\\Missing.wav", "./TrueStereoQuad", ""));

    // Unpacked from an archive made on Windows, where the backslash was a separator.
    const auto unpacked = create ("banks/Bank/Samples/Halls\\a.wav");
    ASSERT_TRUE (save (unpacked, {}, false));
    EXPECT_EQ (paths::resolve (storedPaths()[0], bank).getFullPathName(), unpacked);
}

TEST_F (PresetSaving, ACopyNeverReplacesADifferentFileNorRepeatsTheSame)
{
    create ("banks/Bank/Samples/Hall.wav", "theirs");

    // All three contents are six characters long, so only their bytes tell them apart. The second
    // round finds its files in (2) and (3) and uses them again, which leaves four files: the
    // preset and three recordings.
    for (int i = 0; i < 2; ++i)
    {
        ASSERT_TRUE (save (create ("a/Hall.wav", "first!"), create ("b/Hall.wav", "second"), true));
        EXPECT_EQ (storedPaths(), StringArray ("Samples/Hall (2).wav", "Samples/Hall (3).wav", ""));
    }

    EXPECT_EQ (test::listTree (bank).size(), 4);
    EXPECT_EQ (bank.getChildFile ("Samples/Hall.wav").loadFileAsString(), "theirs");
    EXPECT_EQ (bank.getChildFile ("Samples/Hall (2).wav").loadFileAsString(), "first!");
    EXPECT_EQ (bank.getChildFile ("Samples/Hall (3).wav").loadFileAsString(), "second");
}

TEST_F (PresetSaving, AWriteOrCopyThatFailsMidwayKeepsTheOldPreset)
{
    const auto large = create ("a/Hall.wav", String::repeatedString ("x", 10000));
    test::writePreset (preset, "WaveFile='old.wav'");
    const auto before = test::readTree (bank);

    // The first disk fails at the preset itself, the second halfway through the copy of the 10000
    // bytes of audio. No part of either may stay behind.
    for (const auto& [room, copy] : { std::pair { 1000u, false }, std::pair { 5000u, true } })
    {
        const test::ScopedFullDisk fullDisk (room);
        EXPECT_TRUE (save (large, {}, copy).failed());
    }

    EXPECT_EQ (test::readTree (bank), before);
}

// A slot keeps the path of a file that it could not read, such as a pipe, whose reading would wait for ever.
TEST_F (PresetSaving, ACopyOfWhatIsNoFileFails)
{
    const auto pipe = test::file ("a/Pipe.wav");
    ASSERT_EQ (mkfifo (pipe.getFullPathName().toRawUTF8(), 0600), 0);

    EXPECT_TRUE (save (pipe.getFullPathName(), {}, true).failed());
    // The bank did not exist before, and a save that fails must not leave an empty one.
    EXPECT_FALSE (bank.exists());
}

TEST_F (PresetSaving, RefusesNamesThatLeaveTheBank)
{
    const auto banks = bank.getParentDirectory();

    for (const auto& [bankName, name] :
         { std::pair { "Bank", "../x" }, { "Bank", " " }, { "Bank", "a?" }, { "../..", "x" } })
        EXPECT_TRUE (library::findPresetFile (banks, bankName, name).result.failed()) << bankName << ", " << name;

    EXPECT_EQ (library::findPresetFile (banks, "Bank", "Hall 1.5").file, bank.getChildFile ("Hall 1.5.vzp"));
    // Without a bank name the preset belongs directly in the folder of the banks.
    EXPECT_EQ (library::findPresetFile (banks, "", "x").file, banks.getChildFile ("x.vzp"));
}
