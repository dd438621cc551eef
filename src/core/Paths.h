#pragma once

#include <juce_core/juce_core.h>

/** Paths as states and presets store them: written on either platform, so with either separator. */
namespace paths
{
/** Stands in slot 2 for the second half of the four-channel file in slot 1. It never names a file. */
inline constexpr const char* trueStereoQuad = "./TrueStereoQuad";

/** The extensions of the audio files that can be loaded, as File::hasFileExtension takes them. */
inline constexpr const char* audioExtensions = "wav;bwf;aif;aiff;flac";

/** True for both spellings of the pseudo-path. */
bool isTrueStereoQuad (const juce::String& path);

juce::String withNativeSeparators (const juce::String& path);

/** What follows the last separator of either kind. */
juce::String getFileName (const juce::String& path);

/** Whether a stored path is an absolute one where the separator is "/", and names a file that exists by a backslash
    that is part of a name, as in a file unpacked from an archive made on Windows.
*/
bool namesFileWithBackslash (const juce::String& storedPath);

/** The file that a stored path names, a relative one being taken from `baseFolder`. It is File() for an empty path,
    the pseudo-path, a relative path without a base, and a drive-letter path where there are no drive letters.
*/
juce::File resolve (const juce::String& storedPath, const juce::File& baseFolder = {});

/** The inverse of resolve: relative and with "/" for a file inside `baseFolder`, and absolute for any other or for one
    whose name holds a backslash where that is no separator.
*/
juce::String toStored (const juce::File&, const juce::File& baseFolder);

/** Goes by the extension, in any letter case. */
bool isAudioFile (const juce::File&);

/** A file chooser's patterns for extensions such as "wav;flac", in lower and upper case. */
juce::String getChooserPatterns (const juce::String& extensions);

/** Whether a name that the user typed, or that a state holds, makes a plain child of a folder on every platform:
    not blank, no separator, no leading dot, and nothing that Windows forbids.
*/
bool isValidName (const juce::String& name);

/** Orders paths by their file names, numbers by value and ignoring case; negative when `a` comes first. */
int compareFileNames (const juce::String& a, const juce::String& b);

/** The visible files directly in a folder that have one of the extensions, in any letter case, sorted by name. */
juce::Array<juce::File> listFiles (const juce::File& folder, const juce::String& extensions);

/** The visible folders directly in a folder, sorted by name. */
juce::Array<juce::File> listFolders (const juce::File& folder);

/** How far a walk through folders goes. Links may lead in circles, or to the root of a drive. */
struct FolderWalk
{
    /** Deeper than anyone sorts their files, and soon enough to stop inside what links make endless. */
    static constexpr int allTheWay = 32;

    int maximumDepth = 0; ///< Of folders below the first: 0 for the first folder's own files.
    int maximumFolders = 10'000;
    bool intoHiddenFolders = false; ///< Those whose names begin with a dot.
};

/** Calls `visit` for each file in a folder, and in the folders below it as far as `walk` allows, with what the listing
    of its folder tells of it. A folder is entered once, however many links lead to it: by the shortest way, and the
    first in the natural order of names; each file is named by that way.
    @returns  False if the limits cut the walk short.
*/
bool walkFiles (const juce::File& folder, const FolderWalk& walk,
                const std::function<void (const juce::DirectoryEntry&)>& visit);
} // namespace paths
