/*
 * Renames, edits and deletes presets that are already on disk, and tells which responses belong to
 * their bank. An edit parses the whole preset, changes one attribute and writes everything back,
 * all within one turn. A batch is a series of such single edits. For a deletion, findResponses
 * sorts out the files first, and the caller passes those that may go to deletePreset.
 */
#include "browser/library/PresetEditing.h"

#include "core/Paths.h"
#include "core/Platform.h"
#include "core/SafeWrite.h"
#include "core/SafeXml.h"
#include "processor/state/PresetFormat.h"

namespace library
{
using juce::File;
using juce::Result;

FileOutcome renamePreset (const File& preset, const juce::String& newName)
{
    if (const auto usable = checkName (newName); usable.failed())
        return { usable };

    const auto target = getChild (preset.getParentDirectory(), newName + presetFormat::fileExtension);

    // This test only gives a clearer message. move tests again under the lock, as the name may be
    // taken in between.
    if (isPresent (target))
        return { Result::fail ("Another Preset with the same name already exists!") };

    return { move (preset, target), target };
}

Result writePresetAttribute (const File& preset, const AttributeEdit& edit)
{
    // Held from reading to writing, or a change made in between would be overwritten with the old
    // content.
    const auto turn = takeTurn();
    const auto root = safexml::parse (preset);
    auto* attributes = root != nullptr ? root->getChildByName (presetFormat::attributesTag) : nullptr;

    if (attributes == nullptr)
        return Result::fail ("Could not read the attributes of " + preset.getFullPathName());

    attributes->setAttribute (edit.attribute, edit.value);
    return safewrite::xml (preset, *root, safewrite::Link::replaced);
}

// The turn is taken anew for each preset, so others can get in between two files. `shouldStop` is
// called without a test and must not be empty.
BatchOutcome writePresetAttributes (const juce::Array<File>& presets, const AttributeEdit& edit,
                                    const std::function<bool()>& shouldStop)
{
    BatchOutcome outcome;
    juce::StringArray problems;

    for (const auto& preset : presets)
    {
        if (shouldStop())
            break;

        if (const auto written = writePresetAttribute (preset, edit); written.wasOk())
            outcome.edited.add (preset);
        else if (preset.exists())
            problems.add (written.getErrorMessage());
    }

    // The total includes presets not reached after a stop: two failures in a batch of ten read "2
    // of 10". `edited` is filled even when the result is a failure.
    if (! problems.isEmpty())
        outcome.result = Result::fail (juce::String (problems.size()) + " of " + juce::String (presets.size())
                                       + " presets could not be changed.\n\n" + problems[0]);

    return outcome;
}

PresetResponses findResponses (const Preset& preset, const File& bankFolder)
{
    // Both sides are compared as real paths. Otherwise a link inside the bank to a file outside it
    // would count as the bank's own.
    const auto bank = platform::getRealPath (bankFolder);
    PresetResponses responses;

    for (const auto& response : preset.findIRs())
        (platform::getRealPath (response).isAChildOf (bank) ? responses.inBank : responses.elsewhere).add (response);

    return responses;
}

bool deletePreset (const File& preset, const juce::Array<File>& responses)
{
    // If the preset went in the meantime, it may only have been renamed, and still need its responses.
    if (! isPresent (preset) || preset.isDirectory())
        return true;

    // The preset goes first: if it cannot be trashed, its responses stay and it remains usable.
    if (! trash (preset))
        return false;

    auto allHaveGone = true;

    for (const auto& response : responses)
        if (paths::isAudioFile (response) && ! response.isDirectory())
            allHaveGone &= trash (response);

    return allHaveGone;
}
} // namespace library
