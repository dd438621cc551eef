#pragma once

#include "browser/library/LibraryFiles.h"
#include "browser/library/PresetHeader.h"

namespace library
{
/** Gives a preset another name within its folder, so that the relative paths inside it stay valid. */
[[nodiscard]] FileOutcome renamePreset (const juce::File& preset, const juce::String& newName);

/** A new value for one of a preset's descriptive attributes. */
struct AttributeEdit
{
    juce::String attribute; ///< As presetFormat names it.
    juce::String value;
};

/** Rewrites one attribute, and leaves the rest of the preset's content as it is. */
[[nodiscard]] juce::Result writePresetAttribute (const juce::File& preset, const AttributeEdit&);

struct BatchOutcome
{
    juce::Array<juce::File> edited;
    juce::Result result = juce::Result::ok(); ///< Says how many presets could not be edited, and why the first.
};

/** Makes the same edit in many presets. It passes over those that have gone, goes on after a failure,
    and asks `shouldStop` before each file.
*/
[[nodiscard]] BatchOutcome writePresetAttributes (const juce::Array<juce::File>& presets, const AttributeEdit&,
                                                  const std::function<bool()>& shouldStop);

/** The responses of a preset that exist, told apart by where they really are, links followed. */
struct PresetResponses
{
    juce::Array<juce::File> inBank;    ///< Files of the bank, which may go with the preset.
    juce::Array<juce::File> elsewhere; ///< The user's own, which a preset that names them never takes along.
};

PresetResponses findResponses (const Preset&, const juce::File& bankFolder);

/** Moves a preset to the trash and, once it has gone, those of `responses` that are audio files.
    False if any of them stayed.
*/
[[nodiscard]] bool deletePreset (const juce::File& preset, const juce::Array<juce::File>& responses);
} // namespace library
