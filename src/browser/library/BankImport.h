#pragma once

#include "browser/library/ImportPlan.h"

namespace library
{
struct ImportOptions
{
    bool copySamples = true;
    bool copyPhotos = true; ///< Of single responses, and only along with the samples.
};

/** Makes a new bank with one preset for each item of the plan. Presets of the same name are numbered.
    The bank appears whole or not at all, so that a failed import can simply be tried again.

    @param parameters  A STATE element with the parameter values that every preset is to have.
*/
[[nodiscard]] juce::Result importBank (const ImportPlan&, const juce::File& banksFolder, const juce::String& bankName,
                                       const juce::XmlElement& parameters, const ImportOptions&);
} // namespace library
