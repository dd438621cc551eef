/*
 * Translates between stored path texts and files, checks and orders names, and lists or walks
 * folders. Stored texts are brought to forward slashes before they are compared or taken apart,
 * except where a backslash belongs to a name. resolve and toStored form a pair and must agree on
 * that exception. The listings and the walk share sortedByName, and the walk relies on
 * platform::getRealPath to recognise a folder that it has already entered.
 */
#include "core/Paths.h"

#include "core/Platform.h"

#include <deque>
#include <set>

namespace paths
{
namespace
{
using juce::File;
using juce::String;

String withForwardSlashes (const String& path)
{
    return path.replaceCharacter ('\\', '/');
}

// Expects forward slashes: "C:/a" passes, but "C:a" does not. An empty path is fine, as its first
// character reads as zero.
bool startsWithDriveLetter (const String& path)
{
    return juce::CharacterFunctions::isLetter (path[0]) && path.substring (1).startsWith (":/");
}

bool isWindowsDeviceName (const String& name)
{
    // Windows reserves these names in any letter case and with any extension, so "con.txt" is cut
    // to "CON" and refused. "COM1" is a port, but "COM10" is too long to be one.
    const auto stem = name.upToFirstOccurrenceOf (".", false, false).trimEnd().toUpperCase();
    const auto isPort = stem.length() == 4 && (stem.startsWith ("COM") || stem.startsWith ("LPT"))
                        && stem.substring (3).containsOnly ("123456789");

    return isPort || juce::StringArray { "CON", "PRN", "AUX", "NUL" }.contains (stem);
}

juce::Array<File> sortedByName (juce::Array<File> files)
{
    std::ranges::sort (files,
                       [] (const File& a, const File& b)
                       {
                           // The natural order puts "Hall 2" before "Hall 10" and ignores case.
                           // Names that tie, such as "A.wav" and "a.wav", are then ordered by
                           // path, since the sort itself would leave their order open.
                           const auto order = a.getFileName().compareNatural (b.getFileName());
                           return order != 0 ? order < 0 : a < b;
                       });
    return files;
}

/** Goes through the folders level by level, so that each is named by the shortest way to it. Each folder is known by
    its real path, since the path by which a link is reached may itself run through links.
*/
bool walkBreadthFirst (const File& top, const FolderWalk& walk,
                       const std::function<void (const juce::DirectoryEntry&)>& visit)
{
    std::set<File> entered;
    std::deque<std::pair<File, int>> waiting { { top, 0 } };
    auto complete = true;

    for (; ! waiting.empty(); waiting.pop_front())
    {
        // These refer into the queue. Adding to the end of a deque leaves them valid, and the
        // entry is removed only after the body, also on `continue`.
        const auto& [folder, depth] = waiting.front();

        if (! entered.insert (platform::getRealPath (folder)).second)
            continue;

        // The folder just entered counts: with a limit of 2, the third distinct folder ends the
        // walk before its files are visited.
        if (std::ssize (entered) > walk.maximumFolders)
            return false;

        juce::Array<File> subFolders;

        // Files are visited in the order of the listing, including hidden ones. Folders are
        // collected first, so that they can be queued by name.
        for (const auto& entry : juce::RangedDirectoryIterator (folder, false, "*", File::findFilesAndDirectories))
            if (! entry.isDirectory())
                visit (entry);
            else if (walk.intoHiddenFolders || ! entry.getFile().getFileName().startsWithChar ('.'))
                subFolders.add (entry.getFile());

        // At the depth limit, a folder that is left out makes the walk incomplete, unless the
        // depth is 0, where the caller asked for one folder alone. Skipped hidden folders do not
        // count.
        if (depth == walk.maximumDepth)
            complete &= walk.maximumDepth == 0 || subFolders.isEmpty();
        else
            for (const auto& subFolder : sortedByName (std::move (subFolders)))
                waiting.emplace_back (subFolder, depth + 1);
    }

    return complete;
}
} // namespace

bool isTrueStereoQuad (const String& path)
{
    return withForwardSlashes (path) == trueStereoQuad;
}

String withNativeSeparators (const String& path)
{
    return withForwardSlashes (path).replaceCharacter ('/', File::getSeparatorChar());
}

String getFileName (const String& path)
{
    // Without a separator the index is -1, so the whole text is returned. A path that ends in one
    // gives an empty name.
    return path.substring (path.lastIndexOfAnyOf ("/\\") + 1);
}

bool namesFileWithBackslash (const String& storedPath)
{
    // The disk is asked last, and so only for paths that hold both kinds of slash.
    return storedPath.startsWithChar ('/') && storedPath.containsChar ('\\') && File (storedPath).exists();
}

File resolve (const String& storedPath, const File& baseFolder)
{
    if (storedPath.isEmpty() || isTrueStereoQuad (storedPath))
        return {};

    // This must come before the conversion, which would turn the backslash in the name into a
    // separator.
    if (namesFileWithBackslash (storedPath))
        return File (storedPath);

    const auto portable = withForwardSlashes (storedPath);
    const auto native = withNativeSeparators (storedPath);

    // Absolute in either platform's style. On Linux "C:/a.wav" ends here as File(), instead of
    // becoming a child of the base folder.
    if (portable.startsWithChar ('/') || startsWithDriveLetter (portable))
        return File::isAbsolutePath (native) ? File (native) : File();

    // The prefix keeps a name that begins with "~" from being read as a home folder.
    return baseFolder != File() ? baseFolder.getChildFile ("./" + portable) : File();
}

String toStored (const File& file, const File& baseFolder)
{
    const auto relative = file.getRelativePathFrom (baseFolder);

    // Where the separator is "/", a backslash is part of a name, which only an absolute path keeps as it is.
    const auto keepsItsNames = File::getSeparatorChar() == '\\' || ! relative.containsChar ('\\');

    // With the base "/presets", "/presets/a/b.wav" is stored as "a/b.wav". The base folder itself
    // is no child of its own and stays absolute.
    return file.isAChildOf (baseFolder) && keepsItsNames ? withForwardSlashes (relative) : file.getFullPathName();
}

bool isAudioFile (const File& file)
{
    return file.hasFileExtension (audioExtensions);
}

String getChooserPatterns (const String& extensions)
{
    // "wav;flac" becomes "*.wav;*.flac;*.WAV;*.FLAC".
    const auto patterns = "*." + extensions.replace (";", ";*.");
    return patterns + ";" + patterns.toUpperCase();
}

bool isValidName (const String& name)
{
    // The bytes are UTF-8. As signed values, those of accented letters would be negative and count
    // as control characters.
    const auto hasControlCharacter = std::ranges::any_of (name.toStdString(), [] (unsigned char c) { return c < ' '; });

    return name.trim().isNotEmpty() && ! name.trimStart().startsWithChar ('.') && ! name.containsAnyOf ("/\\:*?\"<>|")
           && ! hasControlCharacter && ! isWindowsDeviceName (name);
}

int compareFileNames (const String& a, const String& b)
{
    return getFileName (a).compareNatural (getFileName (b));
}

juce::Array<File> listFiles (const File& folder, const String& extensions)
{
    auto files = folder.findChildFiles (File::findFiles | File::ignoreHiddenFiles, false);
    files.removeIf ([&] (const File& file) { return ! file.hasFileExtension (extensions); });
    return sortedByName (std::move (files));
}

juce::Array<File> listFolders (const File& folder)
{
    return sortedByName (folder.findChildFiles (File::findDirectories | File::ignoreHiddenFiles, false));
}

bool walkFiles (const File& folder, const FolderWalk& walk,
                const std::function<void (const juce::DirectoryEntry&)>& visit)
{
    // A folder that does not exist counts as walked completely, without a visit.
    return ! folder.isDirectory() || walkBreadthFirst (folder, walk, visit);
}
} // namespace paths
