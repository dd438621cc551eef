/*
 * Scans folders of presets and checks which ones are listed, in what order and with what header. A
 * test writes files into the bank, calls scan() with a folder, a flag for subfolders and a filter,
 * and compares the names that come back. The scanner belongs to the fixture, so scans within one
 * test share whatever it remembers, and the last test relies on that to look for outdated results.
 */
#include "TestLibrary.h"
#include "browser/library/PresetScanner.h"

#include <filesystem>

namespace
{
using juce::File;
using juce::StringArray;

StringArray namesOf (const std::vector<library::Preset>& presets)
{
    StringArray names;

    for (const auto& preset : presets)
        names.add (preset.name);

    return names;
}

struct PresetScanner : testing::Test
{
    File inBank (const juce::String& path) const { return bank.getChildFile (path); }

    const File bank = test::file ("bank");
    library::PresetScanner scanner;
};
} // namespace

TEST_F (PresetScanner, ListsPresetFilesInNaturalOrder)
{
    // The number decides, not the characters, so 2 comes before 10, and case counts neither in the
    // name nor in the extension. Hidden files, hidden folders and other file types are left out.
    for (const auto* path :
         { "IR 10.vzp", "ir 2.VZP", "IR 1.vzp", ".IR 3.vzp", "IR 4.wav", "Sub/IR 5.vzp", ".Trash-1000/files/IR 6.vzp" })
        test::writePreset (inBank (path));

    // Leads from a subfolder back to the bank. A scan that followed it without a check would list
    // the presets again at each level and find no end.
    ASSERT_TRUE (bank.createSymbolicLink (inBank ("Sub/Loop"), false));

    EXPECT_EQ (namesOf (scanner.scan (bank, false, {})), StringArray ("IR 1", "ir 2", "IR 10"));
    EXPECT_EQ (namesOf (scanner.scan (bank, true, {})), StringArray ("IR 1", "ir 2", "IR 5", "IR 10"));
    EXPECT_TRUE (scanner.scan (test::file ("missing"), true, {}).empty());
    EXPECT_TRUE (scanner.scan ({}, true, {}).empty());
}

TEST_F (PresetScanner, BanksThatLinkToEachOtherListEachPresetOnce)
{
    test::writePreset (test::file ("banks/Bank1/A.vzp"));
    test::writePreset (test::file ("banks/Bank2/B.vzp"));

    // Relative targets count from the folder that holds the link, so Bank1/x leads to Bank2 next
    // to Bank1. With two links each way, the number of routes doubles at every level, so a limit
    // on depth alone would still list a preset many times.
    for (const auto& [link, target] : { std::pair { "Bank1/x", "../Bank2" },
                                        { "Bank1/x2", "../Bank2" },
                                        { "Bank2/y", "../Bank1" },
                                        { "Bank2/y2", "../Bank1" } })
        std::filesystem::create_directory_symlink (
            target, test::file ("banks").getChildFile (link).getFullPathName().toStdString());

    EXPECT_EQ (namesOf (scanner.scan (test::file ("banks/Bank1"), true, {})), StringArray ("A", "B"));
    EXPECT_EQ (namesOf (scanner.scan (test::file ("banks/Bank2"), true, {})), StringArray ("A", "B"));
}

TEST_F (PresetScanner, FiltersByCategoryAndSearchText)
{
    test::writePreset (inBank ("A.vzp"), "", "Category='Hall' Author='Plater'");
    test::writePreset (inBank ("B.vzp"), "WaveFile2='Plates\\x.wav'", "Category='Halls'");
    test::writePreset (inBank ("C.vzp"), "WaveFile='y.wav' ConvolutionMode='SERIAL'", "Category='Rooms' Tags='dark'");
    test::writePreset (inBank ("Dry.vzp"));

    // A category passes if the filter's text contains it: "halls" lets Hall and Halls through,
    // "Hall" only Hall. Dry has no category and passes each of these filters. The search text
    // looks at names, attributes and response paths, with "/" also standing for a backslash, but
    // not at the mode or the extension. With both given, both have to match.
    const std::pair<library::PresetFilter, StringArray> cases[] { { { "halls" }, { "A", "B", "Dry" } },
                                                                  { { "Hall" }, { "A", "Dry" } },
                                                                  { { "Hall|Rooms" }, { "A", "C", "Dry" } },
                                                                  { { "", "plate" }, { "A", "B" } },
                                                                  { { "", "plates/x" }, { "B" } },
                                                                  { { "", "DARK" }, { "C" } },
                                                                  { { "", "room" }, { "C" } },
                                                                  { { "", "y.wav" }, { "C" } },
                                                                  { { "", "dry" }, { "Dry" } },
                                                                  { { "Hall", "plate" }, { "A" } },
                                                                  { { "", "serial" }, {} },
                                                                  { { "", "vzp" }, {} } };

    for (const auto& [filter, expected] : cases)
        EXPECT_EQ (namesOf (scanner.scan (bank, false, filter)), expected)
            << filter.categories << '/' << filter.searchText;
}

TEST_F (PresetScanner, ListsWhatItCannotReadWithAnEmptyHeader)
{
    // In turn: cut off in the middle, without ATTRIBUTES, without STATE, and nested 200000 levels
    // deep, where a parser that calls itself for each level could run out of stack.
    test::writeText (inBank ("1.vzp"), "<Vyrmoth2_SETTINGS><STATE WaveFile='a.w");
    test::writeText (inBank ("2.vzp"), "<Vyrmoth2_SETTINGS><STATE WaveFile='a.wav'/></Vyrmoth2_SETTINGS>");
    test::writeText (inBank ("3.vzp"), "<Vyrmoth2_SETTINGS><ATTRIBUTES Tags='a'/></Vyrmoth2_SETTINGS>");
    test::writeText (inBank ("4.vzp"), juce::String::repeatedString ("<a>", 200000));

    const auto presets = scanner.scan (bank, false, {});
    ASSERT_EQ (presets.size(), 4u);

    for (const auto& preset : presets)
    {
        // The second file does name a response, yet its count is 0 too. An incomplete preset gives
        // an empty header and not half of one.
        EXPECT_EQ (preset.header.getIRCount(), 0) << preset.name;
        EXPECT_EQ (preset.header.attributes, presetFormat::Attributes()) << preset.name;
    }
}

TEST_F (PresetScanner, FindsResponsesRelativeToThePresetOnlyWhileTheyExist)
{
    const auto response = test::writeText (inBank ("Sub/IRs/Room.wav"), "x");
    // The backslash counts as a separator, and the path starts from the folder of the preset, Sub,
    // not from the scanned one. The second path names a folder.
    test::writePreset (inBank ("Sub/P.vzp"), "WaveFile='IRs\\Room.wav' WaveFile2='IRs'");

    const auto preset = scanner.scan (bank, true, {}).at (0);
    // The count covers the paths that the preset names, whether or not a file is found there.
    // findIR() returns an empty File for the folder.
    EXPECT_EQ (preset.header.getIRCount(), 2);
    EXPECT_EQ (preset.findIR (0), response);
    EXPECT_EQ (preset.findIR (1), File());

    response.deleteFile();
    // The preset itself has not changed since the last scan, so the response has to be looked up
    // anew.
    EXPECT_EQ (scanner.scan (bank, true, {}).at (0).findIR (0), File());

    // Where a backslash is no separator, a file's name can hold one. A preset then names it by its absolute path.
    const auto unpacked = test::writeText (test::file ("IRs/Halls\\Room.wav"), "x");
    test::writePreset (inBank ("Sub/P.vzp"), "WaveFile='" + unpacked.getFullPathName() + "'");
    EXPECT_EQ (scanner.scan (bank, true, {}).at (0).findIR (0), unpacked);
}

TEST_F (PresetScanner, NoticesEveryChangeBetweenScans)
{
    // Writes the same preset again with another rating, sets its time back if asked to, and
    // returns the rating that the next scan reports.
    const auto rate = [this] (const char* rating, std::optional<int> hoursAgo = {})
    {
        const auto file = test::writePreset (inBank ("A.vzp"), "", juce::String ("Rating='") + rating + "'");

        if (hoursAgo)
            file.setLastModificationTime (juce::Time::getCurrentTime() - juce::RelativeTime::hours (*hoursAgo));

        return scanner.scan (bank, false, {}).at (0).header.attributes.rating;
    };

    EXPECT_EQ (rate ("1", 2), "1");
    // The size is the same as before, and only the time of change tells the two versions apart.
    EXPECT_EQ (rate ("2", 1), "2");

    // Of the same size, and written within one tick of the file system's clock.
    for (const auto* rating : { "3", "4", "5" })
        EXPECT_EQ (rate (rating), rating);

    // A move keeps the size and the time of the file, so the new name has to be noticed by itself,
    // and the old one must go.
    inBank ("A.vzp").moveFileTo (inBank ("B.vzp"));
    EXPECT_EQ (namesOf (scanner.scan (bank, false, {})), StringArray ("B"));
}
