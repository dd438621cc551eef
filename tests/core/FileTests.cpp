/*
 * Checks the file handling beneath the rest of the program: turning stored paths into files and
 * back, judging names, listing and walking folders, replacing files without losing the old one,
 * and moving items to the trash. Tests that touch the disk work below test::file, and several make
 * a step fail to see what is left afterwards.
 */
#include "core/Paths.h"
#include "core/Platform.h"
#include "core/SafeWrite.h"
#include "support/Signals.h"
#include "support/Test.h"

#include <filesystem>

using juce::File;
using juce::String;

TEST (Paths, ResolveWhatEitherPlatformStored)
{
    const File bank ("/library/Bank");

    // Backslashes count as separators. An empty result means that no file is meant or can be found
    // here, as with a Windows drive letter. The framework takes a leading ~ for the home folder,
    // so "~odd.wav" needs care to stay in the bank.
    const std::pair<const char*, const char*> cases[] = {
        { "Samples/Hall.wav", "/library/Bank/Samples/Hall.wav" },
        { "Samples\\Hall.wav", "/library/Bank/Samples/Hall.wav" },
        { "..\\Other\\Hall.wav", "/library/Other/Hall.wav" },
        { "~odd.wav", "/library/Bank/~odd.wav" },
        { "\\elsewhere\\Hall.wav", "/elsewhere/Hall.wav" },
        { "C:\\IRs\\Hall.wav", "" },
        { "./TrueStereoQuad", "" },
        { ".\\TrueStereoQuad", "" },
        { "", "" },
    };

    for (const auto& [stored, resolved] : cases)
        EXPECT_EQ (paths::resolve (stored, bank).getFullPathName(), resolved) << stored;

    EXPECT_EQ (paths::resolve ("Hall.wav"), File());
    EXPECT_EQ (paths::toStored (bank.getChildFile ("Samples/Hall.wav"), bank), "Samples/Hall.wav");
    // "/library/Bank 2" begins with the same text as the bank but is another folder, so the path
    // has to stay absolute.
    EXPECT_EQ (paths::toStored (File ("/library/Bank 2/Hall.wav"), bank), "/library/Bank 2/Hall.wav");
}

TEST (Paths, RefuseNamesThatCouldLeaveTheirFolderOrFailOnWindows)
{
    // Windows reserves device names such as nul and COM1, even with an extension. "Console" below
    // merely begins like one and is allowed.
    for (const auto* name :
         { "", "  ", "../x", "..", ".hidden", "a/b", "a\\b", "C:", "a|b", "why?", "a\tb", "nul", "COM1.x" })
        EXPECT_FALSE (paths::isValidName (name)) << name;

    for (const auto* name : { "Hall 1.5", "Console", "Gro\xc3\x9f" })
        EXPECT_TRUE (paths::isValidName (String::fromUTF8 (name))) << name;
}

TEST (Paths, ListFilesInNaturalOrderWhateverTheCaseOfTheirExtension)
{
    // Natural order compares numbers by value and ignores case, so B2 comes before b10. The text
    // file and the hidden "._a.wav" are left out.
    for (const auto* name : { "b10.WAV", "B2.flac", "a.Aif", "notes.txt", "._a.wav" })
        test::file (String ("set/") + name).create();

    juce::StringArray names;

    for (const auto& file : paths::listFiles (test::file ("set"), paths::audioExtensions))
        names.add (file.getFileName());

    EXPECT_EQ (names, (juce::StringArray { "a.Aif", "B2.flac", "b10.WAV" }));
}

namespace
{
/** A relative link, as a user makes one, which the framework would not. */
void makeLink (const String& path, const String& target)
{
    // The target is stored as given and is read from the link's own folder: "../Two" in One/x
    // leads to Two. The folder that holds the link must already exist.
    std::error_code error;
    std::filesystem::create_directory_symlink (target.toStdString(), test::file (path).getFullPathName().toStdString(),
                                               error);
    ASSERT_FALSE (error) << path;
}

/** The paths below the folder, in the order of the walk, and whether it went everywhere. */
std::pair<juce::StringArray, bool> walk (const String& folder, const paths::FolderWalk& limits)
{
    juce::StringArray found;
    const auto complete = paths::walkFiles (test::file (folder), limits,
                                            [&] (const juce::DirectoryEntry& entry)
                                            { found.add (entry.getFile().getRelativePathFrom (test::file (folder))); });
    // Sorted regardless of case, so the expected lists do not depend on the order in which folders
    // were entered.
    found.sort (true);
    return { found, complete };
}
} // namespace

TEST (Paths, AWalkEntersEachFolderOnceHoweverLinksLeadToIt)
{
    for (const auto* path : { "One/a", "One/.hidden/b", "Two/c", "Two/Sub/d" })
        test::file (path).create();

    makeLink ("One/x", "../Two");
    makeLink ("One/x2", "../Two");
    makeLink ("Two/y", "../One");
    makeLink ("Two/y2", "../One");
    makeLink ("Two/Sub/up", "../..");

    const auto all = paths::FolderWalk { .maximumDepth = paths::FolderWalk::allTheWay };

    // One/x leads to Two, so its files appear below x. One/x2 leads there again and y leads back
    // to One, and both add nothing because those folders have been entered.
    EXPECT_EQ (walk ("One", all), std::pair (juce::StringArray { "a", "x/c", "x/Sub/d" }, true));
    EXPECT_EQ (walk ("One", { .maximumDepth = all.maximumDepth, .intoHiddenFolders = true }),
               std::pair (juce::StringArray { ".hidden/b", "a", "x/c", "x/Sub/d" }, true));
    // The default limits list the folder's own files, and stopping there still counts as complete.
    EXPECT_EQ (walk ("Two", {}), std::pair (juce::StringArray { "c" }, true));
    EXPECT_EQ (walk ("Missing", all), std::pair (juce::StringArray(), true));

    // Where a walk must stop, it says so.
    EXPECT_EQ (walk ("One", { .maximumDepth = 1 }), std::pair (juce::StringArray { "a", "x/c" }, false));
    // One and Two use up the two folders allowed, so Sub is left out and the walk reports that it
    // is incomplete.
    EXPECT_EQ (walk ("One", { .maximumDepth = all.maximumDepth, .maximumFolders = 2 }),
               std::pair (juce::StringArray { "a", "x/c" }, false));
}

TEST (SafeWrite, AWriteThatFailsKeepsTheOldFileAndLeavesNothingBehind)
{
    const auto source = test::writeAudio ("source.wav", test::noise (2, 50000, 1), 48000.0);
    const auto target = test::file ("out/target");
    target.replaceWithText ("precious");

    juce::WavAudioFormat wav;
    juce::FlacAudioFormat flac;
    juce::XmlElement element ("LONG");
    element.setAttribute ("text", String::repeatedString ("x", 2000));

    // The first four run out of space, 2000 characters or 3000 bytes of samples being more than
    // the 1000 allowed. The two with ten samples would fit: FLAC does not offer 32 bits, and the
    // other is stopped by its callback returning false. The last asks for a file inside a file.
    const std::function<juce::Result()> writes[] = {
        [&] { return safewrite::xml (target, element); },
        [&] { return safewrite::copy (source, target); },
        [&] { return safewrite::audio (target, test::noise (2, 500, 1), 48000.0, wav, 24); },
        [&] { return safewrite::audio (target, test::noise (2, 50000, 1), 48000.0, flac, 24); },
        [&] { return safewrite::audio (target, test::noise (1, 10, 1), 48000.0, flac, 32); },
        [&]
        { return safewrite::audio (target, test::noise (1, 10, 1), 48000.0, wav, 16, [] (double) { return false; }); },
        [&] { return safewrite::xml (target.getChildFile ("below a file"), element); },
    };

    for (const auto& write : writes)
    {
        // The temporary lives until the end of the whole expression, so the disk is full during
        // write() and free again for the checks.
        const auto result = (test::ScopedFullDisk (1000), write());

        EXPECT_TRUE (result.getErrorMessage().contains (target.getFullPathName()));
        EXPECT_EQ (target.loadFileAsString(), "precious");
        // The old target alone is left in the folder, without a half-written file beside it.
        EXPECT_EQ (target.getParentDirectory().getNumberOfChildFiles (File::findFilesAndDirectories), 1);
    }

    // The same copy as above, now with room on the disk, which shows that it was the space that
    // made it fail.
    EXPECT_TRUE (safewrite::copy (source, target).wasOk());
    EXPECT_TRUE (target.hasIdenticalContentTo (source));
}

TEST (Platform, TheTrashKeepsEveryItemWithWhereItCameFrom)
{
    const auto trash = platform::getSharedDocumentsFolder().getChildFile ("Trash");
    const auto item = test::file ("My Bank/Hall.vzp");

    // The second item has the name and origin of the first, so it gets the suffix .2 in both the
    // files and the info folder instead of replacing it.
    for (const auto* content : { "first", "second" })
    {
        item.replaceWithText (content);
        ASSERT_TRUE (platform::moveToTrash (item));
    }

    EXPECT_FALSE (item.exists());
    EXPECT_EQ (trash.getChildFile ("files/Hall.vzp").loadFileAsString(), "first");
    EXPECT_EQ (trash.getChildFile ("files/Hall.vzp.2").loadFileAsString(), "second");
    EXPECT_TRUE (
        trash.getChildFile ("info/Hall.vzp.2.trashinfo").loadFileAsString().contains ("/My%20Bank/Hall.vzp\n"));

    // A plain file now takes the place of the trash folder, so nothing can be moved into it. The
    // item has to be made again, since both earlier ones were trashed.
    trash.deleteRecursively();
    trash.create();
    item.create();
    EXPECT_FALSE (platform::moveToTrash (item));
    EXPECT_TRUE (item.exists()) << "without a trash nothing is deleted";
}

TEST (Platform, TheDocumentsFolderFallsBackToTheHomeFolder)
{
    // The final 1 makes setenv replace a value that is already set, so the result does not depend
    // on the environment the tests started in.
    setenv ("XDG_DATA_HOME", "", 1);
    EXPECT_EQ (platform::getSharedDocumentsFolder(), test::file ("home/.local/share"));
}
