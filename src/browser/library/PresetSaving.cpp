/*
 * Finds the file for a new preset and writes the processor's state to it. savePreset works on its
 * own copy of the state: it first copies outside responses into the bank if asked, then makes the
 * paths portable, and finally writes the tree. The caller's state thus keeps its absolute paths.
 */
#include "browser/library/PresetSaving.h"

#include "browser/library/Banks.h"
#include "core/Paths.h"
#include "core/SafeWrite.h"

namespace library
{
namespace
{
using juce::File;
using juce::Result;
using juce::String;

// Stops at the first failure, and copies made until then stay in the samples folder. Slots that
// name no existing file are passed over, without an error.
Result copyResponsesIntoBank (juce::XmlElement& state, const File& bankFolder)
{
    for (const auto* attribute : presetFormat::waveFile)
    {
        const auto path = state.getStringAttribute (attribute);

        if (! isOutsideBank (path, bankFolder))
            continue;

        const auto copy = copyIntoFolder (paths::resolve (path), bankFolder.getChildFile (samplesFolderName));

        if (copy.result.failed())
            return copy.result;

        // An absolute path for now, which makePathsPortable turns into the stored form.
        state.setAttribute (attribute, copy.file.getFullPathName());
    }

    return Result::ok();
}

/** What names no file here, such as the pseudo-path or another platform's path, stays as it is. */
void makePathsPortable (juce::XmlElement& state, const File& bankFolder)
{
    // The picture is included here, although copyResponsesIntoBank copies only responses.
    for (const auto* attribute : { presetFormat::waveFile[0], presetFormat::waveFile[1], presetFormat::photoFile })
        if (const auto file = paths::resolve (state.getStringAttribute (attribute)); file != File())
            state.setAttribute (attribute, paths::toStored (followBankLink (file, bankFolder), bankFolder));
}
} // namespace

FileOutcome findPresetFile (const File& banksFolder, const String& bankName, const String& presetName)
{
    if (presetName.trim().isEmpty())
        return { Result::fail ("Please insert a name for the Preset") };

    const auto bankFolder = findBankFolder (banksFolder, bankName);

    if (bankFolder == File())
        return { Result::fail ("There is no Bank named " + bankName.quoted() + ". Please choose another.") };

    // The file is filled in even if the name is refused, so the result has to be looked at first.
    return { checkName (presetName), getChild (bankFolder, presetName + presetFormat::fileExtension) };
}

bool isOutsideBank (const String& path, const File& bankFolder)
{
    const auto file = paths::resolve (path);
    return file.existsAsFile() && ! followBankLink (file, bankFolder).isAChildOf (bankFolder);
}

Result savePreset (const File& file, juce::XmlElement state, const presetFormat::Attributes& attributes,
                   bool copySamples)
{
    const auto bankFolder = file.getParentDirectory();

    // This has to come before the paths are made portable, because isOutsideBank resolves them
    // without a folder to start from.
    if (copySamples)
        if (const auto copied = copyResponsesIntoBank (state, bankFolder); copied.failed())
            return copied;

    makePathsPortable (state, bankFolder);

    // Taken only now, so that copying large samples does not keep others waiting.
    const auto turn = takeTurn();
    return safewrite::xml (file, presetFormat::createTree (std::move (state), attributes), safewrite::Link::replaced);
}
} // namespace library
