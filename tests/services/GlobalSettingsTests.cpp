/*
 * Checks how settings are read, saved and kept in two separate files, and which folders are
 * created along the way. The tests write a product file by hand, go through a GlobalSettings store
 * and compare the file's text afterwards. Changes stay in memory until a save, and the file is
 * read on first use rather than on construction.
 */
#include "services/GlobalSettings.h"

#include "core/Platform.h"
#include "support/Test.h"

namespace
{
void writeProductFile (const juce::String& text)
{
    ASSERT_TRUE (GlobalSettings::getProductSettingsFile().replaceWithText (text));
}

// Drops the header and line breaks so that a test can compare with a single literal, including the
// order of the attributes.
juce::String readProductFile()
{
    const auto format = juce::XmlElement::TextFormat().singleLine().withoutHeader();
    return juce::parseXML (GlobalSettings::getProductSettingsFile())->toString (format);
}

juce::File inMakerFolder (const juce::String& path)
{
    return platform::getSharedDocumentsFolder().getChildFile ("Quernstone/" + path);
}
} // namespace

TEST (GlobalSettings, TouchesTheDiskOnlyWhenAskedAndKeepsTheTwoFilesApart)
{
    GlobalSettings store;
    EXPECT_FALSE (inMakerFolder ("").exists());

    const auto productFile = inMakerFolder ("Settings/Vyrmoth2.vzs");
    EXPECT_EQ (store.getProductInt ("a", 5), 5);
    store.setProductInt ("a", 1);
    EXPECT_TRUE (productFile.existsAsFile());
    // Using the store has created the file, but the value is not in it before the save.
    EXPECT_EQ (productFile.getSize(), 0);

    store.setMakerInt ("VZ-pn1", 0);
    EXPECT_TRUE (store.saveMakerSettings());
    EXPECT_TRUE (store.saveProductSettings());

    EXPECT_EQ (readProductFile(), R"(<Vyrmoth2_GLOBAL_SETTINGS a="1"/>)");
    EXPECT_TRUE (inMakerFolder ("Settings/Quernstone.vzs")
                     .loadFileAsString()
                     .contains (R"(<QUERNSTONE_GLOBAL_SETTINGS VZ-pn1="0"/>)"));
    // A new store has to read the file, so the stored 0 and not the default of true must come
    // back.
    EXPECT_FALSE (GlobalSettings().getMakerBool ("VZ-pn1", true));
}

TEST (GlobalSettings, SortsKeysOnLoadingAppendsNewOnesAndDropsChildren)
{
    writeProductFile (R"(<OTHER b="1" B="2" a="3"><child/></OTHER>)");

    GlobalSettings store;
    store.setProductInt ("a", 7);
    store.setProductString ("Z", "x", true);

    // Loading sorts by character code, capitals first, which turns b, B, a into B, a, b. A changed
    // key keeps its place, and a new one goes to the end, so Z is not sorted in. The name of the
    // root is kept.
    EXPECT_EQ (readProductFile(), R"(<OTHER B="2" a="7" b="1" Z="x"/>)");
}

TEST (GlobalSettings, APresentKeyWinsOverTheDefault)
{
    writeProductFile (R"(<S empty="" word=" yes" two="2"/>)");

    GlobalSettings store;
    // An empty value counts as present: it reads as false, 0 or an empty text instead of the
    // default. For a switch, " yes" is true despite the space, but "2" is false.
    EXPECT_FALSE (store.getProductBool ("empty", true));
    EXPECT_EQ (store.getProductInt ("empty", 5), 0);
    EXPECT_EQ (store.getProductString ("empty", "x"), "");
    EXPECT_TRUE (store.getProductBool ("word", false));
    EXPECT_FALSE (store.getProductBool ("two", true));
}

TEST (GlobalSettings, ABrokenFileGivesDefaultsAndIsMendedByASave)
{
    // An unfinished attribute, a repeated one and very deep nesting must all be refused as a
    // whole, so even the readable a="1" is not used.
    for (const auto& text : { juce::String (R"(<S a="1)"), juce::String (R"(<S a="1" a="2"/>)"),
                              juce::String::repeatedString (R"(<S a="1">)", 200'000) })
    {
        writeProductFile (text);

        GlobalSettings store;
        EXPECT_EQ (store.getProductInt ("a", 5), 5);
        EXPECT_TRUE (store.saveProductSettings());
        EXPECT_EQ (readProductFile(), "<Vyrmoth2_GLOBAL_SETTINGS/>");
    }
}

TEST (GlobalSettings, AFailedSaveIsReportedAndKeepsTheFile)
{
    writeProductFile (R"(<S a="1"/>)");
    GlobalSettings store;
    store.setProductInt ("a", 2);

    {
        // The disk is only full within this scope. The old file must survive the failed write
        // complete.
        const test::ScopedFullDisk fullDisk (8);
        EXPECT_FALSE (store.saveProductSettings());
    }

    EXPECT_EQ (readProductFile(), R"(<S a="1"/>)");
}

TEST (Folders, LieBehindALinkedMakerFolder)
{
    const auto elsewhere = test::file ("other disk");
    // The parent must exist for the link to be made, and nothing may yet have created the maker
    // folder in its place.
    ASSERT_TRUE (elsewhere.createDirectory() && platform::getSharedDocumentsFolder().createDirectory());
    ASSERT_TRUE (elsewhere.createSymbolicLink (inMakerFolder (""), false));

    EXPECT_EQ (GlobalSettings::getNotificationsCacheFile(), elsewhere.getChildFile ("Temp/News/Vyrmoth2.vzn"));
    // Asking for the path creates the folder but not the file.
    EXPECT_TRUE (elsewhere.getChildFile ("Temp/News").isDirectory());
    EXPECT_FALSE (GlobalSettings::getNotificationsCacheFile().exists());

    EXPECT_EQ (GlobalSettings::getUserFolder(), elsewhere.getChildFile ("User/Vyrmoth2"));
    EXPECT_TRUE (GlobalSettings::getUserFolder().isDirectory());
}

TEST (Folders, OnlyTheDefaultSamplesFolderIsCreated)
{
    const auto custom = test::file ("my banks");
    const auto standard = inMakerFolder ("Samples/Vyrmoth2");
    GlobalSettings store;

    EXPECT_EQ (GlobalSettings::getDefaultSamplesFolder(), standard);
    writeProductFile ("<S CustomSamplesPath=\"" + custom.getFullPathName() + "||/second\"/>");
    // Only the part before "||" is used, and reading it also rewrites the setting without the
    // rest. A custom folder is returned even if it does not exist.
    EXPECT_EQ (store.getSamplesFolder(), custom);
    EXPECT_FALSE (custom.exists() || standard.exists());
    EXPECT_FALSE (readProductFile().contains ("second"));

    // Half-typed, this would otherwise lead into the host's working folder.
    writeProductFile (R"(<S CustomSamplesPath="relative"/>)");
    EXPECT_EQ (store.getSamplesFolder(), standard);
    EXPECT_TRUE (standard.isDirectory());
}
