/*
 * Builds small source folders, runs planImport and importBank over them, and compares the outcome
 * with the names, paths and contents expected. The plan test turns each plan into lines of text,
 * while the fixture plans and imports in one call and then reads presets back from banks/New.
 * Sources and banks share one test folder, so relative paths between them are known beforehand and
 * a snapshot of that folder shows a stray write. A bank name that is taken is refused, so a test
 * that imports twice deletes the bank or picks another name.
 */
#include "TestLibrary.h"
#include "browser/library/BankImport.h"
#include "core/Paths.h"

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
using juce::File;
using juce::String;
using juce::StringArray;

/** Each file holds its own path, so that a copy shows where it came from. */
File createSource (const String& folderName, const StringArray& paths)
{
    const auto source = test::file (folderName);

    for (const auto& path : paths)
        test::writeText (source.getChildFile (path), path);

    return source;
}

/** "name = file + file" for each item. */
StringArray describe (const library::ImportPlan& plan, const File& source)
{
    StringArray lines;

    for (const auto& item : plan.items)
    {
        StringArray files;

        for (const auto& file : item.responses)
            files.add (file.getRelativePathFrom (source));

        lines.add (item.name + " = " + files.joinIntoString (" + "));
    }

    return lines;
}

struct BankImport : testing::Test
{
    // The plan is complete before importBank starts to write, and is made with pairing on. The
    // state asks for SERIAL, so a preset that reads SINGLE or TRUE STEREO shows that the import
    // sets the mode itself, while Mix1 has to come through unchanged.
    juce::Result import (const File& source, library::ImportOptions options = {}, const String& name = "New") const
    {
        juce::XmlElement parameters ("STATE");
        parameters.setAttribute ("Mix1", 0.25);
        parameters.setAttribute ("ConvolutionMode", "SERIAL");
        return library::importBank (library::planImport (source, true), banks, name, parameters, options);
    }

    // Looks in the bank New, whatever name the import was given.
    String read (const String& preset, const String& attribute, const String& element = "STATE") const
    {
        return test::readAttribute (bank.getChildFile (preset + ".vzp"), element, attribute);
    }

    // The fixture does not create this folder, so its absence after an import shows that nothing
    // was written. It has to be declared before bank, which is initialised from it.
    const File banks = test::file ("banks");
    const File bank = banks.getChildFile ("New");
};
} // namespace

TEST (ImportPlan, PairsByTheMarkerThatEndsTheName)
{
    // Both markers must be in one folder: b/X R.wav has no left file beside it, so it stays single
    // and keeps the marker in its name. Vol.1 and Vor.1 also differ by an l and an r, but not at
    // the end. Files called just L and R take their folder's name. The last case puts 9 before 10
    // and drops the hidden file and the text file.
    const std::pair<StringArray, StringArray> cases[] {
        { { "Hall R.wav", "Hall L.wav" }, { "Hall = Hall L.wav + Hall R.wav" } },
        { { "Room.l.aif", "Room.r.aif" }, { "Room = Room.l.aif + Room.r.aif" } },
        { { "Hall left.wav", "Hall right.wav" }, { "Hall = Hall left.wav + Hall right.wav" } },
        { { "Hall LEFT.WAV", "Hall RIGHT.WAV" }, { "Hall = Hall LEFT.WAV + Hall RIGHT.WAV" } },
        { { "Vol.1/Hall.2 Left.wav", "Vol.1/Hall.2 Right.wav" },
          { "Hall.2 = Vol.1/Hall.2 Left.wav + Vol.1/Hall.2 Right.wav" } },
        { { "Cave/L.wav", "Cave/R.wav" }, { "Cave = Cave/L.wav + Cave/R.wav" } },
        { { "Hall.wav", "Solo R.wav" }, { "Hall = Hall.wav", "Solo R = Solo R.wav" } },
        { { "Vol.1.wav", "Vor.1.wav" }, { "Vol.1 = Vol.1.wav", "Vor.1 = Vor.1.wav" } },
        { { "a/X L.wav", "a/X R.wav", "b/X R.wav" }, { "X = a/X L.wav + a/X R.wav", "X R = b/X R.wav" } },
        { { "10.wav", "9.aiff", ".8.wav", "7.txt" }, { "9 = 9.aiff", "10 = 10.wav" } }
    };

    // Each case gets a numbered folder of its own, so that no case finds the files of an earlier
    // one.
    for (int number = 0; const auto& [files, expected] : cases)
    {
        const auto source = createSource (String (++number), files);
        EXPECT_EQ (describe (library::planImport (source, true), source), expected);
    }

    // Folder 1 still holds the two Hall files of the first case. With pairing off they make two
    // items instead of one.
    EXPECT_EQ (library::planImport (test::file ("1"), false).items.size(), 2u);
}

TEST_F (BankImport, MakesASelfContainedBank)
{
    // The two files named A.wav compete for one preset name, hall and Halls differ by more than
    // letter case, and the bar in x|y is the character that divides category names.
    const auto source =
        createSource ("source", { "Top.wav", "Halls/Big L.wav", "Halls/Big R.wav", "Halls/Big.jpg", "Halls/Hall/A.wav",
                                  "Halls/Hall/A.jpg", "hall/A.wav", "hall/A.jpg", "x|y/B.wav" });
    ASSERT_TRUE (import (source));

    // Presets and photos lie flat, so the second A gets a number, whereas samples keep their
    // folders and need none. Big.jpg is not copied: it matches the name of the pair, but neither
    // of its two files.
    EXPECT_EQ (test::listTree (bank),
               StringArray ("A (2).vzp", "A.vzp", "B.vzp", "Big.vzp", "Photos/A (2).jpg", "Photos/A.jpg",
                            "Samples/Halls/Big L.wav", "Samples/Halls/Big R.wav", "Samples/Halls/Hall/A.wav",
                            "Samples/Top.wav", "Samples/hall/A.wav", "Samples/x-y/B.wav", "Top.vzp", "settings.vzs"));
    EXPECT_EQ (test::readAttribute (bank.getChildFile ("settings.vzs"), "CATEGORIES", "CatNames"),
               "hall|Halls|Halls/Hall|x-y|");

    EXPECT_EQ (read ("Big", "ConvolutionMode"), "TRUE STEREO");
    EXPECT_EQ (read ("Big", "WaveFile"), "Samples/Halls/Big L.wav");
    EXPECT_EQ (read ("Big", "WaveFile2"), "Samples/Halls/Big R.wav");
    EXPECT_EQ (read ("Top", "ConvolutionMode"), "SINGLE");
    EXPECT_EQ (read ("Top", "Mix1"), "0.25");
    EXPECT_EQ (read ("Top", "Version"), "2.4.0");
    EXPECT_EQ (read ("Top", "Category", "ATTRIBUTES"), "");

    for (const auto& [preset, folder] : { std::pair { "A", "hall" }, { "A (2)", "Halls/Hall" } })
    {
        EXPECT_EQ (read (preset, "Category", "ATTRIBUTES"), folder);
        // The copy holds the path of its source, so this shows that A and A (2) each kept their
        // own sample and were not swapped.
        EXPECT_EQ (bank.getChildFile (read (preset, "WaveFile")).loadFileAsString(), folder + String ("/A.wav"));
        EXPECT_EQ (bank.getChildFile (read (preset, "PhotoFile")).loadFileAsString(), folder + String ("/A.jpg"));
    }
}

TEST_F (BankImport, CopiesOnlyWhatItIsAskedTo)
{
    const auto source = createSource ("source", { "A.wav", "A.jpg" });

    ASSERT_TRUE (import (source, { .copySamples = false }));
    EXPECT_EQ (test::listTree (bank), StringArray ("A.vzp", "settings.vzs"));
    // Two steps up from banks/New is the test folder, where source lies. The photo is not copied
    // either when the samples stay where they are.
    EXPECT_EQ (read ("A", "WaveFile"), "../../source/A.wav");

    ASSERT_TRUE (import (source, { .copyPhotos = false }, "Other"));
    EXPECT_EQ (test::listTree (banks.getChildFile ("Other")), StringArray ("A.vzp", "Samples/A.wav", "settings.vzs"));
}

// An archive made on Windows may unpack to such names.
TEST_F (BankImport, AFileWithABackslashInItsPathIsFoundAgain)
{
    const auto source = createSource ("source", { "a\\b/c\\d.wav" });

    for (const auto copySamples : { true, false })
    {
        // The second pass imports under the same name, which would be refused while the bank
        // exists.
        bank.deleteRecursively();
        ASSERT_TRUE (import (source, { .copySamples = copySamples }));

        const auto response = paths::resolve (read ("c\\d", "WaveFile"), bank);
        EXPECT_EQ (response.loadFileAsString(), "a\\b/c\\d.wav");
        // The response is found again either way, but it lies inside the bank only if it was
        // copied.
        EXPECT_EQ (response.isAChildOf (bank), copySamples);
    }
}

TEST_F (BankImport, ASourceThatHoldsTheBanksIsImportedOnce)
{
    createSource ("banks", { "Old/A.wav" });

    // The new bank is made inside the folder that is being imported. Its own copy of A.wav must
    // not turn up as a second item.
    ASSERT_TRUE (import (banks));
    EXPECT_EQ (test::listTree (bank), StringArray ("A.vzp", "Samples/Old/A.wav", "settings.vzs"));
}

TEST_F (BankImport, FoldersThatLinkToEachOtherAreImportedOnce)
{
    const auto source = createSource ("source", { "a/A.wav", "b/B.wav" });

    // Following a/x leads to b, and b/y leads back to a, without end. Two links in each folder
    // also double the number of paths at every step. Each file must appear once, under its real
    // folder.
    for (const auto& [link, target] :
         { std::pair { "a/x", "../b" }, { "a/x2", "../b" }, { "b/y", "../a" }, { "b/y2", "../a" } })
        std::filesystem::create_directory_symlink (target, source.getChildFile (link).getFullPathName().toStdString());

    ASSERT_TRUE (import (source));
    EXPECT_EQ (test::listTree (bank),
               StringArray ("A.vzp", "B.vzp", "Samples/a/A.wav", "Samples/b/B.wav", "settings.vzs"));
}

TEST_F (BankImport, PassesOverWhatOnlyLooksLikeAFile)
{
    const auto source = createSource ("source", { "A.wav" });
    const auto path = [&] (const char* name) { return source.getChildFile (name).getFullPathName().toStdString(); };
    ASSERT_EQ (mkfifo (path ("Pipe.wav").c_str(), 0600), 0);
    // Both names end in .wav, so the name alone does not tell them from a response.
    ASSERT_EQ (symlink ("/dev/zero", path ("Zero.wav").c_str()), 0);

    // Reading the pipe would wait for ever, and the device never ends.
    const test::ScopedFullDisk fullDisk (5000);
    // Should the device be copied after all, the limit makes the import fail instead of filling
    // the disk.
    ASSERT_TRUE (import (source));
    EXPECT_EQ (test::listTree (bank), StringArray ("A.vzp", "Samples/A.wav", "settings.vzs"));
}

TEST_F (BankImport, ASourceTooDeepToWalkIsRefused)
{
    // Forty folders deep, which is past the limit of 32 that the message names.
    const auto source = createSource ("source", { String::repeatedString ("d/", 40) + "A.wav" });

    EXPECT_TRUE (import (source).getErrorMessage().contains ("nested more than 32 deep"));
    // The refusal comes before the first write, so not even the folder for banks is made.
    EXPECT_FALSE (banks.exists());
}

TEST_F (BankImport, ARefusedOrFailedImportLeavesNoTrace)
{
    const auto source = createSource ("source", { "A.wav" });
    // At 10000 characters this file exceeds the limit of 5000 set below, while A.wav fits. The
    // import therefore fails at a sample and has to undo what it had written by then.
    test::writeText (source.getChildFile ("B.wav"), String::repeatedString ("x", 10000));
    test::writePreset (banks.getChildFile ("Old/A.vzp"));
    const auto before = test::readTree (test::folder());

    EXPECT_TRUE (import (source, {}, "Old").getErrorMessage().startsWith ("A Bank with the same name"));
    // This name would put the bank beside the banks folder, inside the tree that is compared at
    // the end.
    EXPECT_TRUE (import (source, {}, "../Out").failed());
    {
        const test::ScopedFullDisk fullDisk (5000);
        EXPECT_TRUE (import (source).getErrorMessage().contains ("banks/New/Samples/B.wav"));
    }

    EXPECT_EQ (test::readTree (test::folder()), before);
    // Only Old may remain. The count would also reveal a folder New that was left behind empty.
    EXPECT_EQ (banks.getNumberOfChildFiles (File::findDirectories), 1);
}
