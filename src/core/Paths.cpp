#include "core/Paths.h"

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

bool startsWithDriveLetter (const String& path)
{
    return juce::CharacterFunctions::isLetter (path[0]) && path.substring (1).startsWith (":/");
}

bool isWindowsDeviceName (const String& name)
{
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
                           const auto order = a.getFileName().compareNatural (b.getFileName());
                           return order != 0 ? order < 0 : a < b;
                       });
    return files;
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
    return path.substring (path.lastIndexOfAnyOf ("/\\") + 1);
}

File resolve (const String& storedPath, const File& baseFolder)
{
    if (storedPath.isEmpty() || isTrueStereoQuad (storedPath))
        return {};

    // Where the separator is "/", a backslash can be part of a real file's name.
    if (storedPath.startsWithChar ('/') && storedPath.containsChar ('\\') && File (storedPath).exists())
        return File (storedPath);

    const auto portable = withForwardSlashes (storedPath);
    const auto native = withNativeSeparators (storedPath);

    if (portable.startsWithChar ('/') || startsWithDriveLetter (portable))
        return File::isAbsolutePath (native) ? File (native) : File();

    // The prefix keeps a name that begins with "~" from being read as a home folder.
    return baseFolder != File() ? baseFolder.getChildFile ("./" + portable) : File();
}

String toStored (const File& file, const File& baseFolder)
{
    return file.isAChildOf (baseFolder) ? withForwardSlashes (file.getRelativePathFrom (baseFolder))
                                        : file.getFullPathName();
}

bool isAudioFile (const File& file)
{
    return file.hasFileExtension (audioExtensions);
}

String getChooserPatterns (const String& extensions)
{
    const auto patterns = "*." + extensions.replace (";", ";*.");
    return patterns + ";" + patterns.toUpperCase();
}

bool isValidName (const String& name)
{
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
} // namespace paths
