/*
 * Reads and writes a bank's list of categories, which is one attribute in the settings file in its
 * folder. Editing goes through writeCategories(), which starts from the existing file and so keeps
 * its other contents. An import starts from a new root instead. Reading is lenient: a missing
 * folder, file or element gives an empty list.
 */
#include "browser/library/Categories.h"

#include "browser/library/LibraryFiles.h"
#include "core/SafeWrite.h"
#include "core/SafeXml.h"
#include "processor/state/PresetFormat.h"

namespace library
{
namespace
{
using juce::File;
using juce::Result;
using juce::StringArray;
using presetFormat::listSeparator;

// Readers ignore the root's tag.
constexpr auto defaultRootTag = "Vyrmoth_GENERAL_SETTINGS";
constexpr auto importedRootTag = "Vyrmoth2_GENERAL_SETTINGS";
constexpr auto categoriesTag = "CATEGORIES";
constexpr auto namesAttribute = "CatNames";

constexpr auto damagedFileExtension = ".vzs-damaged";

Result write (const File& bankFolder, juce::XmlElement& root, const juce::String& names)
{
    auto* categories = root.getChildByName (categoriesTag);

    // An element that is there is reused, so its other attributes survive.
    if (categories == nullptr)
        categories = root.createNewChildElement (categoriesTag);

    categories->setAttribute (namesAttribute, names);
    return safewrite::xml (bankFolder.getChildFile (settingsFileName), root, safewrite::Link::replaced);
}

/** Moved, not copied: it may be a link to some other file of the user's, which is not to be written over. */
Result keepDamagedFile (const File& file)
{
    // With no file there is nothing to keep, and the caller can go on to write a new one.
    if (! isPresent (file) || file.isDirectory())
        return Result::ok();

    return move (file, findFreeName (file.withFileExtension (damagedFileExtension)));
}
} // namespace

StringArray readCategories (const File& bankFolder)
{
    const auto root = bankFolder.isDirectory() ? safexml::parse (bankFolder.getChildFile (settingsFileName)) : nullptr;
    const auto* categories = root != nullptr ? root->getChildByName (categoriesTag) : nullptr;

    if (categories == nullptr)
        return {};

    auto names = presetFormat::splitList (categories->getStringAttribute (namesAttribute));
    // Letter case is ignored and the first spelling stays, so "Hall|hall|Plate" gives Hall and
    // Plate.
    names.removeDuplicates (true);
    names.removeEmptyStrings();
    return names;
}

Result writeCategories (const File& bankFolder, const StringArray& names)
{
    if (! bankFolder.isDirectory())
        return Result::fail ("The folder of this Bank does not exist. Please select another Bank.");

    // A name such as "A|B" would be read back as two categories. The names are joined without a
    // separator here, so one that is found must come from a name.
    if (names.joinIntoString ({}).contains (listSeparator))
        return Result::fail ("The name of a Category cannot contain \"|\".");

    const auto file = bankFolder.getChildFile (settingsFileName);
    auto root = safexml::parse (file);

    // There is no root either when the file is missing or when it cannot be parsed. In the second
    // case it is moved aside before a new one takes its place.
    if (root == nullptr)
    {
        if (const auto kept = keepDamagedFile (file); kept.failed())
            return kept;

        root = std::make_unique<juce::XmlElement> (defaultRootTag);
    }

    return write (bankFolder, *root, names.joinIntoString (listSeparator));
}

Result writeImportedCategories (const File& bankFolder, const StringArray& names)
{
    juce::String text;

    // The separator also follows the last name: Hall and Plate become "Hall|Plate|". The empty
    // entry this can leave is dropped by readCategories().
    for (const auto& name : names)
        text << name << listSeparator;

    juce::XmlElement root (importedRootTag);
    return write (bankFolder, root, text);
}

// An existing file is left as it is, even if it cannot be parsed.
void createDefaultSettings (const File& bankFolder)
{
    // A bank on a read-only drive can be browsed just as well without the file.
    if (bankFolder.isDirectory() && ! isPresent (bankFolder.getChildFile (settingsFileName)))
        std::ignore = writeCategories (bankFolder, {});
}
} // namespace library
