/*
 * Checks how a generated response is written to disk and how long its file lives. A chosen path is
 * written directly, while a save to the default path also makes a copy, which is the file to load.
 * A GeneratedFiles instance looks after the copies: it deletes those that have gone out of use
 * and, when destroyed, its remaining ones that were not kept. Numbered noise responses let a test
 * tell whose content a file holds.
 */
#include "core/AudioFileReading.h"
#include "support/Signals.h"
#include "support/Test.h"
#include "synthesis/generator/ResponseFile.h"

namespace
{
test::Audio responseNumber (int number)
{
    // The number is the seed, so the same response can be made again to recognise a file by its
    // content.
    return test::decayingNoise (2, 3000, number);
}

juce::File saveToDefault (int number, GeneratedFiles& files)
{
    const auto saved =
        saveResponse (responseNumber (number), 44100.0, getDefaultResponseFile().getFullPathName(), files);
    EXPECT_TRUE (saved.result.wasOk());
    return saved.fileToLoad;
}

bool holdsResponse (const juce::File& file, int number)
{
    const auto content = readImpulseResponseFile (file);
    return content && test::residualDecibels (content->samples, responseNumber (number)) < -120.0;
}

int countTempFiles()
{
    return getDefaultResponseFile().getParentDirectory().getNumberOfChildFiles (juce::File::findFiles);
}
} // namespace

TEST (ResponseFile, AChosenPathIsUsedAsItIs)
{
    GeneratedFiles files;
    const auto target = test::file ("mine/hall.wav");

    EXPECT_EQ (saveResponse (test::noise (1, 100, 1), 96000.0, target.getFullPathName(), files).fileToLoad, target);

    const auto reader = openImpulseResponseFile (target);
    ASSERT_NE (reader, nullptr);
    EXPECT_EQ (std::tuple (reader->sampleRate, reader->numChannels, reader->bitsPerSample),
               std::tuple (96000.0, 1u, 24u));
    EXPECT_EQ (countTempFiles(), 0);
}

TEST (ResponseFile, AFailureOrAStopKeepsTheOldFile)
{
    GeneratedFiles files;
    const auto chosen = test::writeAudio ("chosen.wav", responseNumber (1), 44100.0);
    const auto copy = saveToDefault (1, files);
    const auto filesBefore = countTempFiles();

    // A copy that may be loaded is not to be overwritten, even when its own path is given as the
    // target.
    EXPECT_TRUE (saveResponse (responseNumber (2), 44100.0, copy.getFullPathName(), files).result.failed());
    EXPECT_TRUE (holdsResponse (copy, 1));

    for (const auto& target : { chosen, getDefaultResponseFile() })
        EXPECT_TRUE (saveResponse (responseNumber (2), 44100.0, target.getFullPathName(), files, [] { return true; })
                         .result.failed());

    const test::ScopedFullDisk fullDisk (1000);

    // The last three cannot name a file to write: a folder, a relative path and an empty one.
    for (const auto& path : { chosen.getFullPathName(), getDefaultResponseFile().getFullPathName(),
                              test::folder().getFullPathName(), juce::String ("relative.wav"), juce::String() })
        EXPECT_TRUE (saveResponse (responseNumber (2), 44100.0, path, files).result.failed()) << path;

    EXPECT_TRUE (holdsResponse (chosen, 1));
    EXPECT_TRUE (holdsResponse (getDefaultResponseFile(), 1));
    EXPECT_EQ (countTempFiles(), filesBefore);
}

TEST (GeneratedFiles, ACopyOutlivesItsInstanceOnlyIfItWasKept)
{
    juce::File kept, replaced, loaded;

    {
        GeneratedFiles files;
        kept = saveToDefault (1, files);
        replaced = saveToDefault (2, files);
        loaded = saveToDefault (3, files);

        EXPECT_TRUE (holdsResponse (getDefaultResponseFile(), 3));
        EXPECT_TRUE (holdsResponse (replaced, 2));
        EXPECT_EQ (saveToDefault (2, files), replaced);

        // The copy in loaded is not listed, yet survives because it has not been in use so far.
        // The second call removes replaced, which was in use and no longer is; kept is spared
        // because of the keep call, though that was made on a different instance.
        files.removeUnused ({ kept.getFullPathName(), replaced.getFullPathName() });
        GeneratedFiles().keep (kept.getFullPathName());
        files.removeUnused ({ loaded.getFullPathName() });

        EXPECT_FALSE (replaced.exists());
        EXPECT_TRUE (holdsResponse (loaded, 3));
    }

    EXPECT_TRUE (holdsResponse (kept, 1));
    EXPECT_FALSE (loaded.exists());
    // These are the default file and the kept copy; no markers remain.
    EXPECT_EQ (countTempFiles(), 2);
}

TEST (GeneratedFiles, OnePagesLoadSparesTheCopyThatTheOtherIsAboutToLoad)
{
    GeneratedFiles files;
    const auto load = [&] (const juce::File& copy) { files.removeUnused ({ copy.getFullPathName() }); };

    // The second time round it is a copy that has been in use before.
    for (const auto other : { 2, 3 })
    {
        // In the second round this returns the existing copy, and saving it again must protect it
        // like a new one.
        const auto onItsWay = saveToDefault (1, files);
        load (saveToDefault (other, files));
        EXPECT_TRUE (holdsResponse (onItsWay, 1)) << other;
        load (onItsWay);
    }
}

TEST (GeneratedFiles, ACopyIsKeptEvenIfItsMarkerCannotBeDeleted)
{
    auto files = std::make_unique<GeneratedFiles>();
    const auto copy = saveToDefault (1, *files);

    const auto marker = copy.withFileExtension ("unsaved");
    // A folder with a file in it takes the marker's place, so deleting the marker fails.
    ASSERT_TRUE (marker.existsAsFile() && marker.deleteFile() && marker.getChildFile ("obstacle").create());

    files->keep (copy.getFullPathName());
    files.reset();
    EXPECT_TRUE (holdsResponse (copy, 1));
}

TEST (GeneratedFiles, InstancesThatMakeTheSameResponseNeverRemoveEachOthers)
{
    GeneratedFiles survivor;
    auto first = std::make_unique<GeneratedFiles>();

    saveToDefault (1, *first);
    const auto copy = saveToDefault (1, survivor);
    first.reset();
    EXPECT_TRUE (holdsResponse (copy, 1));

    // A kept copy is shared, unless someone has written something else to it.
    const auto kept = saveToDefault (2, survivor);
    survivor.keep (kept.getFullPathName());

    GeneratedFiles later;
    EXPECT_EQ (saveToDefault (2, later), kept);
    later.removeUnused ({ kept.getFullPathName() });
    // In use before and now not: a copy of its own would be removed here, but this one was kept.
    later.removeUnused ({});
    EXPECT_TRUE (holdsResponse (kept, 2));

    kept.replaceWithText ("something else");
    // The content must be checked before a copy is shared, or the altered file would be loaded.
    EXPECT_TRUE (holdsResponse (saveToDefault (2, later), 2));
}
