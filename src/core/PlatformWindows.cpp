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

juce::File getRealPath (const juce::File& file)
{
    // Opening follows links and junctions. A folder opens only with backup semantics, and no access is asked for.
    const auto handle = CreateFileW (file.getFullPathName().toWideCharPointer(), 0,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                     FILE_FLAG_BACKUP_SEMANTICS, nullptr);

    if (handle == INVALID_HANDLE_VALUE)
        return {};

    std::wstring path (MAX_PATH, L'\0');
    auto length = GetFinalPathNameByHandleW (handle, path.data(), (DWORD) path.size(), FILE_NAME_NORMALIZED);

    if (length >= path.size())
    {
        path.resize (length);
        length = GetFinalPathNameByHandleW (handle, path.data(), (DWORD) path.size(), FILE_NAME_NORMALIZED);
    }

    CloseHandle (handle);

    if (length == 0 || length >= path.size())
        return {};

    // The answer is "\\?\C:\..." or "\\?\UNC\server\share\...".
    const juce::String real (path.c_str(), (size_t) length);

    if (real.startsWith ("\\\\?\\UNC\\"))
        return juce::File ("\\\\" + real.substring (8));

    return juce::File (real.startsWith ("\\\\?\\") ? real.substring (4) : real);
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

bool canMakeWebRequests()
{
    return true;
}

bool hasDisplay()
{
    return true;
}

void tolerateLostWindows() {}
} // namespace platform

#endif
