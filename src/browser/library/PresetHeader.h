#pragma once

#include "processor/state/PresetFormat.h"

namespace library
{
/** What the browser shows of a preset file. */
struct PresetHeader
{
    /** How many responses the preset names, whether or not they exist. */
    int getIRCount() const noexcept;

    presetFormat::Attributes attributes;
    juce::String mode;
    std::array<juce::String, presetFormat::waveFile.size()> waveFiles; ///< As stored, but with "/" as separators.
};

/** The header is empty unless the file parses, and has both its STATE and its ATTRIBUTES. */
PresetHeader readPresetHeader (const juce::File&);

/** A listed preset. */
struct Preset
{
    /** The response that the preset names for a slot, or File() if there is no such file now. */
    juce::File findIR (int slot) const;

    /** Those of its responses that exist now. */
    juce::Array<juce::File> findIRs() const;

    juce::File file;
    juce::String name; ///< The file's, without its extension.
    PresetHeader header;
};
} // namespace library
