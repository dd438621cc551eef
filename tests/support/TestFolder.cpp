#include "support/TestFolder.h"

#include <gtest/gtest.h>

#if JUCE_WINDOWS
#include <windows.h>
#else
#include <csignal>
#include <sys/resource.h>
#endif

namespace test
{
namespace
{
juce::File currentFolder;

class FolderPerTest final : public testing::EmptyTestEventListener
{
    void OnTestStart (const testing::TestInfo&) override { current.emplace(); }
    void OnTestEnd (const testing::TestInfo&) override { current.reset(); }

    std::optional<ScopedFolder> current;
};

#if ! JUCE_WINDOWS
/** Returns the limit that it replaced. */
size_t limitFileSize (size_t numBytes)
{
    rlimit limit {};
    getrlimit (RLIMIT_FSIZE, &limit);
    const auto previous = std::exchange (limit.rlim_cur, numBytes);
    setrlimit (RLIMIT_FSIZE, &limit);
    return previous;
}
#endif
} // namespace

ScopedFolder::ScopedFolder()
{
    currentFolder = juce::File (testing::TempDir()).getChildFile ("vyrmoth-" + juce::Uuid().toString());
    currentFolder.getChildFile ("home").createDirectory();

#if JUCE_WINDOWS
    // The shell names no folder that does not exist. In the tests' Wine prefix, the shared documents folder is
    // whatever this variable names, as the shell takes it from the environment of the process that asks.
    const auto documents = currentFolder.getChildFile ("data");
    documents.createDirectory();
    SetEnvironmentVariableW (L"VYRMOTH_TEST_DOCUMENTS", documents.getFullPathName().toWideCharPointer());
#else
    setenv ("HOME", currentFolder.getChildFile ("home").getFullPathName().toRawUTF8(), 1);
    setenv ("XDG_DATA_HOME", currentFolder.getChildFile ("data").getFullPathName().toRawUTF8(), 1);
#endif
}

ScopedFolder::~ScopedFolder()
{
    currentFolder.deleteRecursively();
}

void giveEachTestItsOwnFolder()
{
    testing::UnitTest::GetInstance()->listeners().Append (new FolderPerTest);
}

juce::File folder()
{
    // The child process of a death test hears of no test's start, and makes a folder of its own.
    if (currentFolder == juce::File())
        static const ScopedFolder childsFolder;

    return currentFolder;
}

juce::File file (const juce::String& relativePath)
{
    const auto result = folder().getChildFile (relativePath);
    result.getParentDirectory().createDirectory();
    return result;
}

#if ! JUCE_WINDOWS
ScopedFullDisk::ScopedFullDisk (size_t largestFileSize) : previousLimit (limitFileSize (largestFileSize))
{
    std::signal (SIGXFSZ, SIG_IGN);
}

ScopedFullDisk::~ScopedFullDisk()
{
    limitFileSize (previousLimit);
}
#endif
} // namespace test

void juce::PrintTo (const String& text, std::ostream* output)
{
    *output << text.quoted();
}

void juce::PrintTo (const StringArray& texts, std::ostream* output)
{
    *output << "{ " << texts.joinIntoString (", ") << " }";
}

void juce::PrintTo (const File& file, std::ostream* output)
{
    *output << file.getFullPathName();
}
