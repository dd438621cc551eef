#pragma once

#include <juce_core/juce_core.h>

// A bank lists its categories in its settings file. They are only names: a preset holds its own as a text.
namespace library
{
/** The names in the file's order, without blank ones and without repeats in any letter case.
    Empty when the file is missing or cannot be parsed.
*/
juce::StringArray readCategories (const juce::File& bankFolder);

/** Replaces the list, and keeps whatever else the file holds. A file that cannot be parsed is first kept under another
    name. Fails, writing nothing, if the bank's folder is missing or a name holds the separator.
*/
[[nodiscard]] juce::Result writeCategories (const juce::File& bankFolder, const juce::StringArray& names);

/** Writes the settings file of a newly imported bank. */
[[nodiscard]] juce::Result writeImportedCategories (const juce::File& bankFolder, const juce::StringArray& names);

/** Gives an existing bank a settings file without categories, if it has none and can be written to. */
void createDefaultSettings (const juce::File& bankFolder);
} // namespace library
