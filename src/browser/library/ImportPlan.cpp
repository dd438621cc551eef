/*
 * Turns a folder of audio files into a plan of presets and categories, without changing anything
 * on disk. planImport lists the files, sorts them, and makes one item for each, with a category
 * taken from its folder. If asked, it then joins left and right files into one item and drops the
 * items that stood for the right-hand ones. Pairing must come last, since it looks for partners
 * among the files listed before.
 */
#include "browser/library/ImportPlan.h"

#include "browser/library/LibraryFiles.h"
#include "core/Paths.h"
#include "core/Platform.h"
#include "processor/state/PresetFormat.h"

#include <set>

namespace library
{
namespace
{
using juce::File;
using juce::String;

constexpr auto importedExtensions = "wav;aif;aiff";

struct ChannelMarkers
{
    juce::StringRef left, right;
};

// Both markers of a pair have the same letter case, so "Hall L" looks for "Hall R" and not for
// "Hall r". No name can end in more than one of the left-hand markers, so their order does not
// matter.
const ChannelMarkers channelMarkers[] {
    { "left", "right" }, { "Left", "Right" }, { "LEFT", "RIGHT" }, { "l", "r" }, { "L", "R" }
};

/** A pipe or a device may be named like a response, but reading one could wait or go on for ever. */
bool isImported (const File& file)
{
    return file.hasFileExtension (importedExtensions) && ! file.getFileName().startsWithChar ('.')
           && platform::isOrdinaryFile (file);
}

/** False if the walk was cut short. */
bool listResponses (const File& folder, std::vector<File>& files)
{
    // Hidden folders are entered although hidden files are skipped: ".Halls/a.wav" is found,
    // "Halls/.a.wav" is not.
    const auto isComplete =
        paths::walkFiles (folder, { .maximumDepth = paths::FolderWalk::allTheWay, .intoHiddenFolders = true },
                          [&] (const juce::DirectoryEntry& entry)
                          {
                              if (const auto file = entry.getFile(); isImported (file))
                                  files.push_back (file);
                          });

    // Natural order puts "Hall 2" before "Hall 10". The last comparison settles names that compare
    // as equal, so that the order does not depend on the walk.
    std::ranges::sort (files,
                       [] (const File& a, const File& b)
                       {
                           auto order = a.getParentDirectory().getFullPathName().compareNatural (
                               b.getParentDirectory().getFullPathName());

                           if (order == 0)
                               order = a.getFileName().compareNatural (b.getFileName());

                           return order != 0 ? order < 0 : a < b;
                       });
    return isComplete;
}

// For a source "In", the file "In/Halls/Big/a.wav" gets the category "Halls/Big". The separator is
// replaced because a bank's category list refuses names that hold it.
String getCategory (const File& file, const File& sourceFolder)
{
    const auto folder = file.getParentDirectory();
    return folder == sourceFolder
               ? String()
               : folder.getRelativePathFrom (sourceFolder).replace (presetFormat::listSeparator, "-");
}

/** "Hall " and "Hall." give "Hall". A pair that is called nothing but "L" and "R" takes its folder's name. */
String getPairName (String stem, const File& folder)
{
    // The space goes before the dot, and at most one of each: "Hall. L" leaves the stem "Hall. ",
    // which becomes "Hall".
    for (const auto separator : { ' ', '.' })
        if (stem.endsWithChar ((juce::juce_wchar) separator))
            stem = stem.dropLastCharacters (1);

    // The leading dots of a hidden folder are cut off, because checkName refuses a name that
    // begins with one.
    return stem.trim().isNotEmpty() ? stem : folder.getFileName().trimCharactersAtStart (".");
}

/** Adds the right-hand file to an item whose file is the left-hand one of a pair. */
void pair (ImportPlan::Item& item, const std::set<File>& candidates)
{
    const auto left = item.responses.getFirst();
    const auto folder = left.getParentDirectory();

    for (const auto& markers : channelMarkers)
    {
        if (! item.name.endsWith (markers.left))
            continue;

        const auto stem = item.name.dropLastCharacters (markers.left.length());

        // The partner must be in the same folder, among the listed files, and have the same
        // extension: "Hall L.wav" never takes "Hall R.aif". Without a partner the item stays as it
        // was.
        if (const auto right = candidates.find (getChild (folder, stem + markers.right + left.getFileExtension()));
            right != candidates.end())
        {
            item.name = getPairName (stem, folder);
            item.responses.add (*right);
            return;
        }
    }
}

void pairAll (std::vector<ImportPlan::Item>& items, const std::set<File>& files)
{
    std::set<File> rightHandFiles;

    for (auto& item : items)
    {
        pair (item, files);

        if (item.isTrueStereo())
            rightHandFiles.insert (item.responses.getLast());
    }

    // Erased only after the loop, which would otherwise lose its place in the vector. A pair
    // itself stays, since its first file ends in a left-hand marker.
    std::erase_if (items, [&] (const auto& item) { return rightHandFiles.contains (item.responses.getFirst()); });
}
} // namespace

ImportPlan planImport (const File& sourceFolder, bool pairTrueStereo)
{
    std::vector<File> files;
    ImportPlan plan;
    plan.isComplete = listResponses (sourceFolder, files);

    for (const auto& file : files)
    {
        const auto category = getCategory (file, sourceFolder);
        plan.items.push_back ({ file.getFileNameWithoutExtension(), category, { file } });

        // "Halls" and "halls" become one category, spelled as it was first met, while each item
        // keeps its own spelling.
        if (category.isNotEmpty())
            plan.categories.addIfNotAlreadyThere (category, true);
    }

    // The categories need no update after this: both files of a pair share a folder, so no
    // category loses its last item.
    if (pairTrueStereo)
        pairAll (plan.items, { files.begin(), files.end() });

    return plan;
}
} // namespace library
