#include "core/Platform.h"

#if JUCE_WINDOWS

#include <windows.h>

namespace platform
{
juce::File getSharedDocumentsFolder()
{
    const auto folder = juce::File::getSpecialLocation (juce::File::commonDocumentsDirectory);
    return folder != juce::File() ? folder : getProfileFolder();
}

juce::File getProfileFolder()
{
    const auto folder = juce::File::getSpecialLocation (juce::File::userHomeDirectory);
    return folder != juce::File() ? folder : juce::File::getSpecialLocation (juce::File::tempDirectory);
}

bool moveToTrash (const juce::File& file)
{
    // Network and removable drives have no recycle bin, and there the shell would delete for good.
    return file.exists() && file.isOnHardDisk() && file.moveToTrash();
}

bool replaceFile (const juce::File& source, const juce::File& target)
{
    return MoveFileExW (source.getFullPathName().toWideCharPointer(), target.getFullPathName().toWideCharPointer(),
                        MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)
           != 0;
}

void reveal (const juce::File& file)
{
    (file.exists() ? file : file.getParentDirectory()).revealToUser();
}

bool hasDisplay()
{
    return true;
}
} // namespace platform

#endif
