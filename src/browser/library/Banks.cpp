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

    for (const auto& folder : paths::listFolders (banksFolder))
        if (const auto name = folder.getFileName(); ! name.startsWithChar ('.'))
            names.add (name);

    return names;
}

File findBankFolder (const File& banksFolder, const String& bankName)
{
    if (bankName.isEmpty())
        return banksFolder;

    // A folder that the user made elsewhere may have a name that could not be typed here.
    if (paths::isValidName (bankName) || listBanks (banksFolder).contains (bankName))
        return getChild (banksFolder, bankName).getLinkedTarget();

    return {};
}

Result checkNewBankName (const File& banksFolder, const String& name)
{
    if (const auto usable = checkName (name); usable.failed())
        return usable;

    return getChild (banksFolder, name).exists() ? Result::fail ("Another Bank with the same name already exists!")
                                                 : Result::ok();
}

Result createBank (const File& banksFolder, const String& name)
{
    if (const auto available = checkNewBankName (banksFolder, name); available.failed())
        return available;

    const auto folder = getChild (banksFolder, name);

    if (folder.createDirectory().wasOk())
        return Result::ok();

    return Result::fail ("Make sure you have the permissions to create the folder: " + folder.getFullPathName());
}
} // namespace library
