#pragma once

#include "browser/library/PresetHeader.h"

#include <unordered_map>
#include <vector>

namespace library
{
/** Which presets of a bank to list. Both tests ignore letter case, and an empty text passes everything. */
struct PresetFilter
{
    bool passes (const Preset&) const;

    /** Names joined by "|". A preset passes when its own category, if it has one, occurs anywhere in this text. */
    juce::String categories;

    /** Looked for in the name, category, tags, author and response paths. */
    juce::String searchText;
};

/** Lists the presets of a bank. It looks at the folder every time, but parses only the files that have changed since
    its last scan, so that a large bank can be scanned at every keystroke. One thread at a time.
*/
class PresetScanner
{
public:
    /** In the natural order of their file names. */
    std::vector<Preset> scan (const juce::File& bankFolder, bool searchSubfolders, const PresetFilter&);

private:
    /** What shows, without opening a file, that it has changed. */
    struct Stamp
    {
        bool operator== (const Stamp&) const = default;

        juce::int64 size = 0;
        juce::Time modified, created;
    };

    struct KnownPreset
    {
        Preset preset;
        juce::String fileName;
        std::optional<Stamp> stamp; ///< Nothing when the file is to be read again in any case.
    };

    void update (const juce::File& bankFolder, bool searchSubfolders);

    std::unordered_map<juce::String, KnownPreset> knownByPath;
};
} // namespace library
