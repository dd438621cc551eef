#pragma once

#include <juce_core/juce_core.h>

// A bank is a folder directly inside the banks folder.
namespace library
{
/** The banks' names in natural order, without those that begin with a dot. */
juce::StringArray listBanks (const juce::File& banksFolder);

/** Where a bank's files are, following a link; the folder need not exist. No name stands for the banks folder itself.
    File() for a name that could lead anywhere else, as one from a host's state may.
*/
juce::File findBankFolder (const juce::File& banksFolder, const juce::String& bankName);

/** Fails unless the name is usable, and no bank has it yet. */
[[nodiscard]] juce::Result checkNewBankName (const juce::File& banksFolder, const juce::String& name);

[[nodiscard]] juce::Result createBank (const juce::File& banksFolder, const juce::String& name);
} // namespace library
