/*
 * Implements the platform functions for Linux with POSIX calls and JUCE. The largest part is the
 * trash: moveToTrash takes the file's device, findTrashFolders lists the folders on that device,
 * and moveIntoTrashFolder tries them in turn until one takes the file. Files are moved by
 * replaceFile, which cannot cross file systems, and that is why the device decides the choice of
 * folder.
 */
#include "core/Platform.h"

#if JUCE_LINUX

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace platform
{
namespace
{
using juce::File;
using juce::String;

// Does not follow links, so a link is described and moved to the trash as itself, and one that
// leads nowhere still exists.
std::optional<struct stat> getStatus (const File& file)
{
    struct stat status = {};
    return lstat (file.getFullPathName().toRawUTF8(), &status) == 0 ? std::optional (status) : std::nullopt;
}

// Follows links, unlike getStatus, because what matters is where the contents of the folder would
// end up.
bool isOnDevice (const File& folder, dev_t device)
{
    struct stat status = {};
    return stat (folder.getFullPathName().toRawUTF8(), &status) == 0 && status.st_dev == device;
}

bool createPrivateFolder (const File& folder)
{
    // Makes one level only, so the parent must exist. If the folder is already there, mkdir fails
    // and the second test accepts it.
    return mkdir (folder.getFullPathName().toRawUTF8(), S_IRWXU) == 0 || folder.isDirectory();
}

/** The trash folders that the freedesktop convention offers for a file on this device, best first. */
juce::Array<File> findTrashFolders (const File& file, dev_t device)
{
    const auto dataFolder = getSharedDocumentsFolder();

    // The data folder is created first, since a missing one has no device to compare.
    if (dataFolder.createDirectory().wasOk() && isOnDevice (dataFolder, device))
        return { dataFolder.getChildFile ("Trash") };

    auto mountPoint = file.getParentDirectory();

    // Climbs for as long as the parent is on the same device. For "/media/usb/a/b.wav" on its own
    // drive, it stops at "/media/usb".
    while (! mountPoint.isRoot() && isOnDevice (mountPoint.getParentDirectory(), device))
        mountPoint = mountPoint.getParentDirectory();

    const String user (getuid());
    const auto sharedTrash = mountPoint.getChildFile (".Trash");
    juce::Array<File> folders;

    // The shared folder must be a real folder and no link, with the sticky bit set, which keeps
    // users from removing each other's entries. For user 1000 the choices are ".Trash/1000" and
    // then ".Trash-1000".
    if (const auto status = getStatus (sharedTrash); status && S_ISDIR (status->st_mode) && (status->st_mode & S_ISVTX))
        folders.add (sharedTrash.getChildFile (user));

    folders.add (mountPoint.getChildFile (".Trash-" + user));
    return folders;
}

String describeForTrash (const File& file)
{
    // Escaping also covers the separators, which are put back. A name that itself holds "%2F" is
    // not affected, because its percent sign has become "%25".
    const auto escapedPath = juce::URL::addEscapeChars (file.getFullPathName(), true).replace ("%2F", "/");
    const auto now = juce::Time::getCurrentTime().formatted ("%Y-%m-%dT%H:%M:%S");
    return "[Trash Info]\nPath=" + escapedPath + "\nDeletionDate=" + now + "\n";
}

bool moveIntoTrashFolder (const File& file, const File& trash)
{
    const auto files = trash.getChildFile ("files");
    const auto infos = trash.getChildFile ("info");

    // The order matters, as each call makes a single level and the last two folders lie inside the
    // first.
    if (! (createPrivateFolder (trash) && createPrivateFolder (files) && createPrivateFolder (infos)))
        return false;

    for (int attempt = 1;; ++attempt)
    {
        // A second "a.wav" becomes "a.wav.2". The "./" keeps a name that begins with "~" from
        // being taken for an absolute path.
        const auto name = "./" + file.getFileName() + (attempt > 1 ? "." + String (attempt) : String());
        const auto destination = files.getChildFile (name);
        const auto info = infos.getChildFile (name + ".trashinfo");

        // A file can lie in the trash without its description, and the rename would overwrite it.
        if (getStatus (destination))
            continue;

        // Creating the description exclusively reserves the name against other programs.
        const auto descriptor =
            open (info.getFullPathName().toRawUTF8(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);

        // The name is taken, so the next one is tried. Any other error would come back with every
        // name, and ends the attempt below.
        if (descriptor < 0 && errno == EEXIST)
            continue;

        if (descriptor < 0)
            return false;

        const auto description = describeForTrash (file).toStdString();
        const auto described = write (descriptor, description.data(), description.size()) == std::ssize (description);

        // The descriptor is closed first, whether or not the write succeeded. The file moves only
        // once its description is complete.
        if (close (descriptor) == 0 && described && replaceFile (file, destination))
            return true;

        // Gives the reserved name back, so that no description stays behind without its file.
        info.deleteFile();
        return false;
    }
}
} // namespace

File getSharedDocumentsFolder()
{
    const auto path = juce::SystemStats::getEnvironmentVariable ("XDG_DATA_HOME", {});
    // A relative or empty value is ignored, and ".local/share" in the profile folder is used.
    return path.startsWithChar ('/') ? File (path) : getProfileFolder().getChildFile (".local/share");
}

File getProfileFolder()
{
    const auto folder = File::getSpecialLocation (File::userHomeDirectory);
    // A home at the root of the file system counts as none, and the temporary folder takes its
    // place.
    return folder != File() && ! folder.isRoot() ? folder : File::getSpecialLocation (File::tempDirectory);
}

bool moveToTrash (const File& file)
{
    const auto status = getStatus (file);

    // Stops at the first folder that takes the file. A file that does not exist gives false before
    // any folder is created.
    return status
           && std::ranges::any_of (findTrashFolders (file, status->st_dev),
                                   [&] (const File& trash) { return moveIntoTrashFolder (file, trash); });
}

File getRealPath (const File& file)
{
    // Given no buffer, realpath allocates the result with malloc, so it has to be released with
    // free.
    const std::unique_ptr<char, decltype (&std::free)> path (realpath (file.getFullPathName().toRawUTF8(), nullptr),
                                                             &std::free);
    return path != nullptr ? File (juce::CharPointer_UTF8 (path.get())) : File();
}

bool replaceFile (const File& source, const File& target)
{
    // Within one file system rename swaps the target in a single step. Across two it fails and
    // copies nothing.
    return rename (source.getFullPathName().toRawUTF8(), target.getFullPathName().toRawUTF8()) == 0;
}

void reveal (const juce::File& file)
{
    // A file is shown by opening the folder that holds it. If that is not a folder either, nothing
    // opens.
    const auto folder = file.isDirectory() ? file : file.getParentDirectory();

    // The framework hands its argument to a shell. Fully escaped, an address holds nothing that a shell acts on.
    const auto escaped = juce::URL::addEscapeChars (folder.getFullPathName(), true, false).replace ("%2F", "/");

    if (folder.isDirectory())
        juce::Process::openDocument ("file://" + escaped, {});
}

bool isOrdinaryFile (const juce::File& file)
{
    struct stat status = {};
    // Follows links, so a link to a regular file passes. The file is not opened, which for a pipe
    // could block.
    return stat (file.getFullPathName().toRawUTF8(), &status) == 0 && S_ISREG (status.st_mode);
}

juce::String decodeSystemText (const char* text, size_t size)
{
    std::wstring characters (size, L'\0');
    // The step through uint8_t keeps a signed char from turning negative: the byte 0xE9 becomes
    // U+00E9. The String then ends at the first zero byte.
    std::transform (text, text + size, characters.begin(), [] (char byte) { return (wchar_t) (uint8_t) byte; });
    return juce::String (characters.c_str());
}

bool canMakeWebRequests()
{
    // The framework loads the first of these that it finds when it makes its first stream, and then uses a null table
    // of functions if that library lacks one of them.
    static const auto canLoadCurl = []
    {
        constexpr std::array functions { "curl_easy_init",     "curl_easy_setopt",         "curl_easy_cleanup",
                                         "curl_easy_getinfo",  "curl_multi_add_handle",    "curl_multi_cleanup",
                                         "curl_multi_fdset",   "curl_multi_info_read",     "curl_multi_init",
                                         "curl_multi_perform", "curl_multi_remove_handle", "curl_multi_timeout",
                                         "curl_slist_append",  "curl_slist_free_all",      "curl_version_info" };

        // The first library that opens decides, even if it lacks a function and a later one would
        // not, because the framework stops at the same one.
        for (const auto* name : { "libcurl.so", "libcurl.so.4", "libcurl.so.3" })
            if (juce::DynamicLibrary library; library.open (name))
                return std::ranges::all_of (functions, [&] (const char* function)
                                            { return library.getFunction (function) != nullptr; });

        return false;
    }();

    return canLoadCurl;
}

bool hasDisplay()
{
    return ! juce::Desktop::getInstance().isHeadless();
}
} // namespace platform

#endif
