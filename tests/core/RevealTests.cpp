/*
 * Puts a script named like the desktop's opener on the search path, reveals a file whose folder
 * name holds shell syntax, and compares what the script was given with the real folder.
 */
#include "core/Platform.h"

#include "support/Test.h"

namespace
{
TEST (Reveal, NoShellInterpretsTheFoldersName)
{
    // A stand-in for the desktop's opener, which writes down what it is given.
    const auto opener = test::file ("bin/xdg-open"), record = test::file ("opened");
    ASSERT_TRUE (opener.replaceWithText ("#!/bin/sh\necho \"$1\" > " + record.getFullPathName().quoted() + "\n", false,
                                         false, "\n"));
    ASSERT_TRUE (opener.setExecutePermission (true));

    const auto searchPath = juce::SystemStats::getEnvironmentVariable ("PATH", {});
    setenv ("PATH", opener.getParentDirectory().getFullPathName().toRawUTF8(), 1);
    platform::reveal (test::file ("Bank $(echo a) `echo b`/Hall.wav"));
    // Restored before the assertions, because a failing one leaves the test at once.
    setenv ("PATH", searchPath.toRawUTF8(), 1);

    // The opener may still be running when reveal returns.
    ASSERT_TRUE (test::waitUntil ([&] { return record.getSize() > 0; }));
    EXPECT_EQ (juce::URL (record.loadFileAsString().trim()).getLocalFile(), test::file ("Bank $(echo a) `echo b`"));
}
} // namespace
