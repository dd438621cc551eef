/*
 * Finds, lists and creates banks, working from the folders on disk at each call and keeping no
 * list of its own. A lookup prefers a folder that is really there, whatever its name, and applies
 * the rules for valid names only when none matches. New names are checked before a folder is made.
 */
#include "browser/library/Banks.h"

#include "browser/library/LibraryFiles.h"
#include "core/Paths.h"

namespace library
{
using juce::File;
using juce::Result;
using juce::String;

juce::StringArray listBanks (const File& banksFolder)
{
    juce::StringArray names;

    // The dot also hides the ".import-" folder of an import that is still under way.
    for (const auto& folder : paths::listFolders (banksFolder))
        if (const auto name = folder.getFileName(); ! name.startsWithChar ('.'))
            names.add (name);

    return names;
}

String findListedName (const juce::StringArray& bankNames, const String& name)
{
    // With "Halls" and "halls" listed, "halls" finds itself, while "HALLS" finds whichever comes
    // first. With no match the index is -1, for which a StringArray gives an empty text.
    return bankNames.contains (name) ? name : bankNames[bankNames.indexOf (name, true)];
}

File findBankFolder (const File& banksFolder, const String& bankName)
{
    if (bankName.isEmpty())
        return banksFolder;

    // A folder that the user made elsewhere may have a name that could not be typed here.
    if (const auto listed = findListedName (listBanks (banksFolder), bankName); listed.isNotEmpty())
    {
        const auto folder = getChild (banksFolder, listed);
        return folder.getLinkedTarget().isDirectory() ? folder.getLinkedTarget() : folder;
    }

    return paths::isValidName (bankName) ? getChild (banksFolder, bankName) : File();
}

File followBankLink (const File& file, const File& bankFolder)
{
    // The root folder is its own parent, which ends the loop.
    for (auto folder = file; folder != folder.getParentDirectory(); folder = folder.getParentDirectory())
        if (folder.isSymbolicLink() && folder.getLinkedTarget() == bankFolder)
            return getChild (bankFolder, file.getRelativePathFrom (folder));

    return file;
}

Result checkNewBankName (const File& banksFolder, const String& name)
{
    if (const auto usable = checkName (name); usable.failed())
        return usable;

    return isPresent (getChild (banksFolder, name)) ? Result::fail ("Another Bank with the same name already exists!")
                                                    : Result::ok();
}

Result createBank (const File& banksFolder, const String& name)
{
    if (const auto available = checkNewBankName (banksFolder, name); available.failed())
        return available;

    const auto folder = getChild (banksFolder, name);

    // createDirectory() also succeeds for a folder that already exists, so it is the check above
    // that turns down a taken name.
    if (folder.createDirectory().wasOk())
        return Result::ok();

    return Result::fail ("Make sure you have the permissions to create the folder: " + folder.getFullPathName());
}
} // namespace library
