#pragma once

#include <juce_core/juce_core.h>

#include <vector>

namespace vortan
{
/** The preset files of a folder and its sub-folders, sorted by name, as the preset menu lists them. */
struct PresetTree
{
    struct Source
    {
        juce::File root;
        juce::StringArray excludedFolderNames;
        bool skipFoldersWithoutPresets = false;
    };

    /** A link stands for the folder it points at, and no folder is visited twice. */
    static PresetTree scan (const Source&);

    /** Every preset in menu order: in each folder, those of its sub-folders come before its own. */
    juce::Array<juce::File> getAllPresets() const;

    juce::String name;
    std::vector<PresetTree> subFolders;
    juce::Array<juce::File> presets;
};
} // namespace vortan
