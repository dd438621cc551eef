#include "support/TestFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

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

/** Returns the limit that it replaced. */
size_t limitFileSize (size_t numBytes)
{
    rlimit limit {};
    getrlimit (RLIMIT_FSIZE, &limit);
    const auto previous = std::exchange (limit.rlim_cur, numBytes);
    setrlimit (RLIMIT_FSIZE, &limit);
    return previous;
}
} // namespace

ScopedFolder::ScopedFolder()
{
    currentFolder = juce::File (testing::TempDir()).getChildFile ("vyrmoth-" + juce::Uuid().toString());
    currentFolder.getChildFile ("home").createDirectory();

    setenv ("HOME", currentFolder.getChildFile ("home").getFullPathName().toRawUTF8(), 1);
    setenv ("XDG_DATA_HOME", currentFolder.getChildFile ("data").getFullPathName().toRawUTF8(), 1);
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
    return currentFolder;
}

juce::File file (const juce::String& relativePath)
{
    const auto result = currentFolder.getChildFile (relativePath);
    result.getParentDirectory().createDirectory();
    return result;
}

ScopedFullDisk::ScopedFullDisk (size_t largestFileSize) : previousLimit (limitFileSize (largestFileSize))
{
    std::signal (SIGXFSZ, SIG_IGN);
}

ScopedFullDisk::~ScopedFullDisk()
{
    limitFileSize (previousLimit);
}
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
