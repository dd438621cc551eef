/*
 * Reads a folder and its sub-folders depth first into a tree of preset files. One Scanner serves a
 * whole scan, so its set of visited folders covers every branch.
 */
#include "widgets/PresetTree.h"

#include "core/Paths.h"
#include "core/Platform.h"

#include <optional>
#include <set>
#include <utility>

namespace vortan
{
namespace
{
class Scanner
{
public:
    explicit Scanner (const PresetTree::Source& sourceToScan) : source (sourceToScan) {}

    std::optional<PresetTree> scan (const juce::File& folder)
    {
        // insert() reports false for a folder already seen, which ends the recursion when a link
        // points back to a parent.
        if (! folder.isDirectory() || ! visited.insert (platform::getRealPath (folder)).second)
            return std::nullopt;

        PresetTree tree { folder.getFileName(), {}, paths::listFiles (folder, "vzp") };

        // Looks only at the folder's own files, so its sub-folders are left out with it. The root
        // is exempt.
        if (source.skipFoldersWithoutPresets && tree.presets.isEmpty() && folder != source.root)
            return std::nullopt;

        for (const auto& entry : paths::listFolders (folder))
            if (const auto target = entry.getLinkedTarget();
                ! source.excludedFolderNames.contains (target.getFileName()))
                if (auto subFolder = scan (target))
                    tree.subFolders.push_back (std::move (*subFolder));

        return tree;
    }

private:
    const PresetTree::Source& source;
    std::set<juce::File> visited; ///< By their real paths, which no link can disguise.
};
} // namespace

PresetTree PresetTree::scan (const Source& source)
{
    // A root that is no folder gives an empty tree without a name.
    return Scanner (source).scan (source.root).value_or (PresetTree());
}

juce::Array<juce::File> PresetTree::getAllPresets() const
{
    juce::Array<juce::File> all;

    for (const auto& folder : subFolders)
        all.addArray (folder.getAllPresets());

    all.addArray (presets);
    return all;
}
} // namespace vortan
