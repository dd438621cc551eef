/*
 * Reads the descriptive part of a preset file and finds the responses that it names. The header
 * keeps the paths as text, and the disk is asked only when findIR or findIRs is called, so their
 * answers can change while the header stays the same.
 */
#include "browser/library/PresetHeader.h"

#include "core/Paths.h"
#include "core/SafeXml.h"

namespace library
{
int PresetHeader::getIRCount() const noexcept
{
    return (int) std::ranges::count_if (waveFiles, &juce::String::isNotEmpty);
}

PresetHeader readPresetHeader (const juce::File& file)
{
    const auto root = safexml::parse (file);

    if (root == nullptr)
        return {};

    const auto* state = root->getChildByName (presetFormat::stateTag);
    const auto* attributes = root->getChildByName (presetFormat::attributesTag);

    if (state == nullptr || attributes == nullptr)
        return {};

    PresetHeader header { presetFormat::readAttributes (*attributes),
                          state->getStringAttribute (presetFormat::convolutionMode) };

    for (size_t slot = 0; slot < header.waveFiles.size(); ++slot)
    {
        // "Samples\Hall.wav" becomes "Samples/Hall.wav", unless the backslash is part of a file's
        // name, where replacing it would lead elsewhere.
        const auto stored = state->getStringAttribute (presetFormat::waveFile[slot]);
        header.waveFiles[slot] = paths::namesFileWithBackslash (stored) ? stored : stored.replaceCharacter ('\\', '/');
    }

    return header;
}

// The slot must be a valid index of waveFiles, as it is not checked. Relative paths start at the
// preset's own folder.
juce::File Preset::findIR (int slot) const
{
    const auto response = paths::resolve (header.waveFiles[(size_t) slot], file.getParentDirectory());
    return response.existsAsFile() ? response : juce::File();
}

juce::Array<juce::File> Preset::findIRs() const
{
    juce::Array<juce::File> responses;

    for (int slot = 0; slot < std::ssize (header.waveFiles); ++slot)
        if (const auto response = findIR (slot); response != juce::File())
            responses.addIfNotAlreadyThere (response);

    return responses;
}
} // namespace library
