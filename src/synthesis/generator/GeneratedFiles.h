#pragma once

#include <juce_core/juce_core.h>

#include <mutex>
#include <optional>
#include <vector>

/** The copies of synthesised responses that one plug-in instance has handed to its slots.

    Every generation overwrites the default output file, while a project stores only a path. So a slot is given a
    copy that is named after its content and never changes. A copy is temporary until its path is stored somewhere.
    That is recorded by a marker file beside it, because another instance or process may be the one that stores it.

    Any thread but the audio thread may call any member.
*/
class GeneratedFiles
{
public:
    GeneratedFiles() = default;

    /** Removes this instance's copies that were never kept. */
    ~GeneratedFiles();

    /** Returns a copy of the file in the same folder, or nothing if none could be written. */
    std::optional<juce::File> addCopyOf (const juce::File& source);

    /** To be called with every response path that goes into a state, snapshot or preset. If it names a copy, whoever
        made it, that copy is never removed. Any other text is ignored without touching the disk.
    */
    static void keep (const juce::String& path);

    /** Removes this instance's copies that were never kept and are not among the given paths. */
    void removeUnused (const juce::StringArray& pathsInUse);

private:
    std::mutex mutex;
    std::vector<juce::File> ownCopies;

    JUCE_DECLARE_NON_COPYABLE (GeneratedFiles)
};
