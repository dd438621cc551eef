/*
 * Lists a bank's presets while parsing as few files as possible. Each scan walks the folder, takes
 * over the known presets whose stamp still matches, and reads the others. The filter and the
 * sorting then work on this cache alone, so a changed search text costs no parsing of settled
 * files. The cache covers just the last folder scanned.
 */
#include "browser/library/PresetScanner.h"

#include "core/Paths.h"

namespace library
{
namespace
{
/** File times can be this coarse, so a file that is any younger may change again without a trace. */
constexpr double fileTimeResolutionSeconds = 2.0;
} // namespace

bool PresetFilter::passes (const Preset& preset) const
{
    // This unpacks the header by position, so a member added to PresetHeader or moved within it
    // has to be followed here.
    const auto& [attributes, mode, waveFiles] = preset.header;

    // The preset's category is looked for in the joined text: with "Hall|Plate", both "Hall" and
    // "plate" pass, and "Room" does not.
    if (categories.isNotEmpty() && ! categories.containsIgnoreCase (attributes.category))
        return false;

    const std::array searched { &preset.name,       &attributes.category, &attributes.tags,
                                &attributes.author, &waveFiles[0],        &waveFiles[1] };

    return searchText.isEmpty()
           || std::ranges::any_of (searched, [this] (auto* text) { return text->containsIgnoreCase (searchText); });
}

std::vector<Preset> PresetScanner::scan (const juce::File& bankFolder, bool searchSubfolders,
                                         const PresetFilter& filter)
{
    update (bankFolder, searchSubfolders);

    // Pointers are sorted so that only the listed presets are copied, once each. They stay valid
    // because the map does not change after update.
    std::vector<const KnownPreset*> listed;

    for (const auto& [path, known] : knownByPath)
        if (filter.passes (known.preset))
            listed.push_back (&known);

    std::ranges::sort (listed,
                       [] (const KnownPreset* a, const KnownPreset* b)
                       {
                           const auto order = paths::compareFileNames (a->fileName, b->fileName);
                           // Presets in different subfolders may share a file name. Without this
                           // their order would be that of the hash map.
                           return order != 0 ? order < 0 : a->preset.file < b->preset.file;
                       });

    std::vector<Preset> presets;
    presets.reserve (listed.size());
    std::ranges::transform (listed, std::back_inserter (presets), &KnownPreset::preset);
    return presets;
}

void PresetScanner::update (const juce::File& bankFolder, bool searchSubfolders)
{
    // Starting from an empty map drops the presets that are gone or no longer covered by the walk.
    // If the folder is missing, nothing stays known.
    auto previous = std::exchange (knownByPath, {});

    if (! bankFolder.isDirectory())
        return;

    // Taken before the walk, so a file written during it does not count as settled. A preset
    // changed one second ago gets no stamp and is parsed again next time; one changed five seconds
    // ago keeps its stamp.
    const auto settledBefore = juce::Time::getCurrentTime() - juce::RelativeTime (fileTimeResolutionSeconds);

    // A walk cut short lists what it found: a bank is browsed, not copied.
    std::ignore = paths::walkFiles (
        bankFolder, { .maximumDepth = searchSubfolders ? paths::FolderWalk::allTheWay : 0 },
        [&] (const juce::DirectoryEntry& entry)
        {
            const auto file = entry.getFile();
            const Stamp stamp { entry.getFileSize(), entry.getModificationTime(), entry.getCreationTime() };

            // An entry without a stamp never matches. Extracting moves the map's node over without
            // copying the preset, and an outdated entry is dropped as the file is read anew.
            // Entries taken over passed the name tests when they were first read.
            if (auto known = previous.extract (file.getFullPathName()); known && known.mapped().stamp == stamp)
                knownByPath.insert (std::move (known));
            else if (file.hasFileExtension (presetFormat::fileExtension) && ! file.getFileName().startsWithChar ('.'))
                knownByPath[file.getFullPathName()] = {
                    { file, file.getFileNameWithoutExtension(), readPresetHeader (file) },
                    file.getFileName(),
                    stamp.modified < settledBefore ? std::optional (stamp) : std::nullopt
                };
        });
}
} // namespace library
