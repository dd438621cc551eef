#pragma once

#include <juce_core/juce_core.h>

#include <mutex>

/** The user's banks and presets on disk. Nothing here knows a component or the processor, and everything may be called
    from any thread. The message of a failed result is written for the user.

    A file of a bank that is a link is written over, never through: it may lead to any file of the user's.
*/
namespace library
{
// What a bank's folder holds beside its presets.
inline constexpr auto samplesFolderName = "Samples";
inline constexpr auto photosFolderName = "Photos";
inline constexpr auto settingsFileName = "settings.vzs";

/** Hold this while changing, moving or removing a preset, so that no one writes back what they read before that. */
[[nodiscard]] std::unique_lock<std::mutex> takeTurn();

/** Fails unless a typed name makes a plain file or folder name on every platform. */
[[nodiscard]] juce::Result checkName (const juce::String& name);

/** Unlike File::getChildFile, this does not take a name that begins with "~" for a home folder. */
juce::File getChild (const juce::File& folder, const juce::String& name);

/** Where a backslash is no separator it becomes "-", since a relative path in a preset could not hold it. */
juce::String withoutLiteralBackslashes (const juce::String& path);

/** Unlike File::exists, also true for a link that leads nowhere, as one to an unplugged drive does. */
bool isPresent (const juce::File&);

/** The file itself if nothing has its name, or else the first free one of "Name (2).ext", "Name (3).ext"... */
juce::File findFreeName (const juce::File&);

/** A file that was to be made or moved, and whether that worked. */
struct FileOutcome
{
    juce::Result result = juce::Result::ok();
    juce::File file {};
};

/** Copies a file into a folder. An identical file of that name serves as the copy; a different one is left alone, and
    the copy is numbered.
*/
[[nodiscard]] FileOutcome copyIntoFolder (const juce::File& source, const juce::File& folder);

/** Renames a file or folder, but never over another. */
[[nodiscard]] juce::Result move (const juce::File& source, const juce::File& target);

/** Moves a file or folder to the trash. One that has gone already counts as moved. */
[[nodiscard]] bool trash (const juce::File&);
} // namespace library
