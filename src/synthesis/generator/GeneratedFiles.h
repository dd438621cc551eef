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

    /** Whether a path has the form of a copy's, whoever made it. Does not touch the disk. */
    static bool namesCopy (const juce::String& path);

    /** Returns a copy of the file in the same folder, or nothing if none could be written. */
    std::optional<juce::File> addCopyOf (const juce::File& source);

    /** To be called with every response path that goes into a state, snapshot or preset. If it names a copy, whoever
        made it, that copy is never removed. Any other text is ignored without touching the disk.
    */
    void keep (const juce::String& path);

    /** To be called with every path that a slot is given. Another instance's copy is kept, since its maker cannot
        know that it is in use.
    */
    void keepIfForeign (const juce::String& path);

    /** Removes this instance's copies that were never kept, and that were in use at an earlier call but are no longer.
        One that has not been in use yet may still be on its way to a slot.
    */
    void removeUnused (const juce::StringArray& pathsInUse);

private:
    struct Copy
    {
        juce::File file;
        bool wasInUse = false;
    };

    /** The caller holds the lock. */
    Copy* findOwn (const juce::File&);

    std::mutex mutex;
    std::vector<Copy> ownCopies; ///< No other file is ever removed.

    JUCE_DECLARE_NON_COPYABLE (GeneratedFiles)
};
