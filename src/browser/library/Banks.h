#pragma once

#include <juce_core/juce_core.h>

// A bank is a folder directly inside the banks folder.
namespace library
{
/** The banks' names in natural order, without those that begin with a dot. */
juce::StringArray listBanks (const juce::File& banksFolder);

/** The one of these names that is meant, or an empty text. Letter case only decides between two that match. */
juce::String findListedName (const juce::StringArray& bankNames, const juce::String& name);

/** Where a bank's files are, following a link; the folder need not exist. No name stands for the banks folder itself.
    File() for a name that could lead anywhere else, as one from a host's state may.
*/
juce::File findBankFolder (const juce::File& banksFolder, const juce::String& bankName);

/** A file that is named by way of a link to the bank's folder, as a child of that folder. Any other as it is. */
juce::File followBankLink (const juce::File&, const juce::File& bankFolder);

/** Fails unless the name is usable, and no bank has it yet. */
[[nodiscard]] juce::Result checkNewBankName (const juce::File& banksFolder, const juce::String& name);

[[nodiscard]] juce::Result createBank (const juce::File& banksFolder, const juce::String& name);
} // namespace library
