#include "core/Platform.h"

#if JUCE_WINDOWS

#include <windows.h>

#include <shellapi.h>
#include <string>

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
    if (! file.exists() || ! file.isOnHardDisk())
        return false;

    const auto pathList = std::wstring (file.getFullPathName().toWideCharPointer()) + L'\0';

    // Not File::moveToTrash, which lets the shell destroy without a word what is too large for the bin.
    SHFILEOPSTRUCTW operation {};
    operation.hwnd = GetActiveWindow();
    operation.wFunc = FO_DELETE;
    operation.pFrom = pathList.c_str();
    operation.fFlags = FOF_ALLOWUNDO | FOF_NOCONFIRMATION | FOF_WANTNUKEWARNING | FOF_NOERRORUI | FOF_SILENT;

    return SHFileOperationW (&operation) == 0 && ! operation.fAnyOperationsAborted;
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

bool isOrdinaryFile (const juce::File& file)
{
    const auto path = file.getFullPathName();

    // Pipes and devices are named in the device space, where asking for attributes may already open them.
    if (path.startsWith ("\\\\.\\") || path.startsWith ("\\\\?\\pipe"))
        return false;

    const auto attributes = GetFileAttributesW (path.toWideCharPointer());
    return attributes != INVALID_FILE_ATTRIBUTES
           && (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) == 0;
}

juce::String decodeSystemText (const char* text, size_t size)
{
    const auto length = (int) std::min (size, (size_t) std::numeric_limits<int>::max());
    std::wstring characters ((size_t) MultiByteToWideChar (CP_ACP, 0, text, length, nullptr, 0), L'\0');

    if (! characters.empty())
        MultiByteToWideChar (CP_ACP, 0, text, length, characters.data(), (int) characters.size());

    return juce::String (characters.c_str());
}

bool hasDisplay()
{
    return true;
}

void tolerateLostWindows() {}
} // namespace platform

#endif
