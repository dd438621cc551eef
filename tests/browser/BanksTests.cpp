/*
 * Checks the library functions for banks and categories directly on disk, with no page or
 * processor. The bank tests cover which folders are listed, which names are accepted and how links
 * are treated. The category tests cover how the list in settings.vzs is read and written. Many of
 * them compare a whole folder before and after, so that a refused or failed call is also shown to
 * have left nothing behind.
 */
#include "TestLibrary.h"
#include "browser/library/Banks.h"
#include "browser/library/Categories.h"
#include "browser/library/LibraryFiles.h"
#include "core/SafeWrite.h"

using juce::File;
using juce::StringArray;

TEST (Banks, AreListedInNaturalOrderWithoutHiddenFoldersOrFiles)
{
    // The hidden folder and the loose file Default.vzp are not banks. Numbers sort by value and
    // letter case is ignored, so bank 9 comes before Bank 10.
    for (const auto* path : { "Factory/a", ".cache/a", "Bank 10/a", "bank 9/a", "Vintage 1.5/a", "Default.vzp" })
        test::writeText (test::folder().getChildFile ("banks").getChildFile (path), "x");

    EXPECT_EQ (library::listBanks (test::file ("banks")), StringArray ("bank 9", "Bank 10", "Factory", "Vintage 1.5"));
    EXPECT_TRUE (library::listBanks (test::file ("missing")).isEmpty());
}

TEST (Banks, NoNameLeadsOutOfTheBanksFolder)
{
    const auto banks = test::file ("root/banks");
    ASSERT_TRUE (banks.getChildFile ("Why?").createDirectory());

    // These names would climb out, start at the root, divide into folders, be hidden or be blank.
    // Finding one yields an empty File, and creating one fails.
    for (const auto* name : { "..", "../x", "/tmp", "a/b", "a\\b", ".hidden", "C:", " " })
    {
        EXPECT_EQ (library::findBankFolder (banks, name), File()) << name;
        EXPECT_TRUE (library::createBank (banks, name).failed()) << name;
    }

    // JUCE reads a path that starts with a tilde as one in the home folder. The name is allowed,
    // so it has to become a plain folder inside banks.
    EXPECT_TRUE (library::createBank (banks, "~").wasOk());
    EXPECT_EQ (library::listBanks (banks).size(), 2);
    EXPECT_EQ (library::findBankFolder (banks, "~").getParentDirectory(), banks);
    EXPECT_EQ (library::findBankFolder (banks, "Why?"), banks.getChildFile ("Why?"));
    EXPECT_EQ (library::findBankFolder (banks, ""), banks);
    // Nothing was created beside banks, as ../x would have done.
    EXPECT_EQ (test::file ("root").getNumberOfChildFiles (File::findFilesAndDirectories), 1);
}

TEST (Banks, ALinkStandsForItsTarget)
{
    const auto target = test::file ("elsewhere/Rooms");
    ASSERT_TRUE (target.createDirectory() && target.createSymbolicLink (test::file ("banks/Linked"), false));

    // The folder returned is the real one, not the path of the link.
    EXPECT_EQ (library::findBankFolder (test::file ("banks"), "Linked"), target);
}

TEST (Banks, ALinkToAnUnpluggedDriveKeepsItsName)
{
    const auto banks = test::file ("banks");
    const auto link = banks.getChildFile ("Linked");
    // The folder drive/Rooms is never made, so the link points to nothing. An ordinary check for
    // existence follows the link and would report the name as free.
    ASSERT_TRUE (banks.getChildFile ("Other").createDirectory()
                 && test::file ("drive/Rooms").createSymbolicLink (link, false));

    EXPECT_TRUE (library::checkNewBankName (banks, "Linked").failed());
    EXPECT_TRUE (library::move (banks.getChildFile ("Other"), link).failed());
    // Saving a preset through the link must fail, not create the absent folders on the way.
    EXPECT_TRUE (
        safewrite::xml (library::findBankFolder (banks, "Linked").getChildFile ("P.vzp"), juce::XmlElement ("P"))
            .failed());

    EXPECT_TRUE (link.isSymbolicLink());
    EXPECT_FALSE (test::file ("drive/Rooms").exists());
}

TEST (Categories, AreReadWithoutBlanksAndRepeats)
{
    // The first case drops the blanks and the second spelling of Halls, and keeps the order. The
    // name of the root element does not matter. A file without the element, or one cut off in the
    // middle, gives an empty list.
    const std::pair<const char*, StringArray> cases[] {
        { "<Any><CATEGORIES CatNames='Halls|halls|| |Rooms|'/></Any>", { "Halls", "Rooms" } },
        { "<Any><CATEGORIES CatNames='12&quot; Plate|Rooms'/></Any>", { "12\" Plate", "Rooms" } },
        { "<Any><OTHER CatNames='Halls'/></Any>", {} },
        { "<Any><CATEGORIES CatNames='Ha", {} }
    };

    for (const auto& [text, expected] : cases)
    {
        test::writeText (test::file ("bank/settings.vzs"), text);
        EXPECT_EQ (library::readCategories (test::file ("bank")), expected) << text;
    }
}

TEST (Categories, WritingKeepsTheRestOfTheFile)
{
    const auto file = test::writeText (test::file ("bank/settings.vzs"), "<Mine by='me'><NOTES text='keep'/></Mine>");

    ASSERT_TRUE (library::writeCategories (test::file ("bank"), { "Halls", "Rooms" }));

    EXPECT_EQ (test::readAttribute (file, "CATEGORIES", "CatNames"), "Halls|Rooms");
    EXPECT_EQ (test::readAttribute (file, "NOTES", "text"), "keep");
    // The root element keeps its own name and attributes.
    EXPECT_EQ (juce::parseXMLIfTagMatches (file, "Mine")->getStringAttribute ("by"), "me");
}

TEST (Categories, EachDamagedFileIsKeptBeforeItIsReplaced)
{
    const auto bank = test::file ("bank");

    // Two rounds with different contents show that the second damaged file does not overwrite the
    // copy kept of the first.
    for (const auto* damaged : { "<first", "<second" })
    {
        test::writeText (bank.getChildFile ("settings.vzs"), damaged);
        library::createDefaultSettings (bank);
        // Creating default settings leaves a file that exists alone, even a damaged one. It is the
        // write that follows which moves it aside.
        EXPECT_EQ (bank.getChildFile ("settings.vzs").loadFileAsString(), damaged);
        ASSERT_TRUE (library::writeCategories (bank, { "Halls" }));
    }

    EXPECT_EQ (library::readCategories (bank), StringArray ("Halls"));
    EXPECT_EQ (bank.getChildFile ("settings.vzs-damaged").loadFileAsString(), "<first");
    EXPECT_EQ (bank.getChildFile ("settings (2).vzs-damaged").loadFileAsString(), "<second");
}

TEST (Categories, ASettingsFileThatIsALinkWritesToNoOtherFile)
{
    const auto bank = test::file ("bank");
    test::writeText (test::file ("home/Notes.txt"), "mine");
    test::writeText (test::file ("home/Shared.vzs"), "<Any><CATEGORIES CatNames='Rooms'/><KEEP/></Any>");
    ASSERT_TRUE (bank.createDirectory());
    const auto before = test::readTree (test::file ("home"));

    // The targets are a file that is not XML, one that does not exist and a valid settings file.
    // The valid one comes last because the checks after the loop look at what it left in the bank.
    for (const auto* target : { "home/Notes.txt", "home/New.txt", "home/Shared.vzs" })
    {
        // From the second round on, this clears what the round before left under the name.
        bank.getChildFile ("settings.vzs").deleteFile();
        ASSERT_TRUE (test::file (target).createSymbolicLink (bank.getChildFile ("settings.vzs"), false));

        library::createDefaultSettings (bank);
        const auto written = library::writeCategories (bank, { "Halls" });

        // Whether the write succeeds is left open for each target, but the result must agree with
        // what can be read afterwards.
        EXPECT_EQ (written.wasOk(), library::readCategories (bank).contains ("Halls")) << target;
        EXPECT_EQ (test::readTree (test::file ("home")), before) << target;
    }

    // What the linked file held stays in the bank's own.
    EXPECT_FALSE (bank.getChildFile ("settings.vzs").isSymbolicLink());
    EXPECT_TRUE (bank.getChildFile ("settings.vzs").loadFileAsString().contains ("<KEEP/>"));
}

TEST (Categories, ARefusedOrFailedWriteChangesNothing)
{
    const auto bank = test::file ("banks/Bank");
    test::writeText (bank.getChildFile ("settings.vzs"), "<Any><CATEGORIES CatNames='Halls'/></Any>");
    const auto before = test::readTree (test::file ("banks"));

    // The bar divides the names in the file, so this one would come back as two categories.
    EXPECT_TRUE (library::writeCategories (bank, { "a|b" }).failed());
    // Neither call may create the folder of a bank that does not exist.
    EXPECT_TRUE (library::writeCategories (test::file ("banks/Missing"), { "Rooms" }).failed());
    library::createDefaultSettings (test::file ("banks/Missing"));
    {
        // The limit of 20 is shorter than the settings, so the write fails partway and the old
        // file has to survive. It is lifted before the comparison.
        const test::ScopedFullDisk fullDisk (20);
        EXPECT_TRUE (library::writeCategories (bank, { "Rooms" }).failed());
    }

    EXPECT_EQ (test::readTree (test::file ("banks")), before);
}
