#pragma once

#include <juce_core/juce_core.h>

/** What a slot is to request for a path that a state holds. */
struct LocatedIr
{
    juce::String path;
    bool isMissing = false; ///< The path is then the stored one, with this platform's separators.
};

/** Looks for a stored response where its path says, and then by its name in each search folder. Any thread.
    `presetFolder` is where a relative path starts; it is File() for a state that did not come from a file.
*/
LocatedIr locateIr (const juce::String& storedPath, const juce::File& presetFolder,
                    const juce::StringArray& searchFolders);
