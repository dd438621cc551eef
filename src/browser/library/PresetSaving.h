#pragma once

#include "browser/library/LibraryFiles.h"
#include "processor/state/PresetFormat.h"

namespace library
{
/** The file that a preset of this name has in a bank. Fails if either name is not usable. */
[[nodiscard]] FileOutcome findPresetFile (const juce::File& banksFolder, const juce::String& bankName,
                                          const juce::String& presetName);

/** Whether a slot's path names an existing file that would be left behind if the bank were moved. */
bool isOutsideBank (const juce::String& path, const juce::File& bankFolder);

/** Writes a state as a preset directly in a bank's folder, replacing any file of that name.

    Responses and pictures inside the bank are named by relative paths, so that the bank can be renamed or moved.
    With `copySamples`, responses outside it are first copied into its samples folder, and the preset names the copies.

    @param state  The STATE element of the processor's tree, whose paths are absolute.
*/
[[nodiscard]] juce::Result savePreset (const juce::File& file, juce::XmlElement state, const presetFormat::Attributes&,
                                       bool copySamples);
} // namespace library
