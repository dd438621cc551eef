#pragma once

#include <juce_core/juce_core.h>

#include <vector>

namespace library
{
/** The presets and categories that a folder of responses is to become. */
struct ImportPlan
{
    struct Item
    {
        bool isTrueStereo() const noexcept { return responses.size() == 2; }

        juce::String name;                 ///< Other items may have the same.
        juce::String category;             ///< The path of its folder below the source, empty directly in it.
        juce::Array<juce::File> responses; ///< One file, or the left and the right one of a pair.
    };

    std::vector<Item> items;      ///< In natural order, by folder and then by file.
    juce::StringArray categories; ///< Without repeats in any letter case.
    bool isComplete = true;       ///< False when the source holds more folders than a walk goes through.
};

/** Finds the WAV and AIFF files below a folder. With `pairTrueStereo`, a file whose name ends in "L" or "left"
    is paired with the one beside it that ends in "R" or "right" instead.
*/
ImportPlan planImport (const juce::File& sourceFolder, bool pairTrueStereo);
} // namespace library
