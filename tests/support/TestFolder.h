#pragma once

#include <juce_core/juce_core.h>

namespace test
{
/** While it lives, folder() is an empty temporary folder, with the home and data folders inside it. */
class ScopedFolder
{
public:
    ScopedFolder();
    ~ScopedFolder();

    JUCE_DECLARE_NON_COPYABLE (ScopedFolder)
};

/** Puts a ScopedFolder around every test. */
void giveEachTestItsOwnFolder();

/** The running test's folder. */
juce::File folder();

/** A path inside the running test's folder, whose parent folders exist. */
juce::File file (const juce::String& relativePath);

#if ! JUCE_WINDOWS
/** While it lives, writing fails once a file reaches this size, as it does on a full disk. */
class ScopedFullDisk
{
public:
    explicit ScopedFullDisk (size_t largestFileSize);
    ~ScopedFullDisk();

private:
    size_t previousLimit;

    JUCE_DECLARE_NON_COPYABLE (ScopedFullDisk)
};
#endif
} // namespace test

namespace juce
{
/** These make failed expectations readable. */
void PrintTo (const String&, std::ostream*);
void PrintTo (const StringArray&, std::ostream*);
void PrintTo (const File&, std::ostream*);
} // namespace juce
