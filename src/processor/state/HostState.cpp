#include "core/SafeWrite.h"
#include "core/SafeXml.h"
#include "processor/Vyrmoth2AudioProcessor.h"
#include "processor/state/PresetFormat.h"

namespace
{
/** Reads what copyXmlToBinary wrote. JUCE's own counterpart hands the text to its parser unchecked. */
std::unique_ptr<juce::XmlElement> readBinaryXml (const void* data, int size)
{
    constexpr juce::uint32 magic = 0x21324356;
    constexpr int headerSize = 8;
    const auto* bytes = static_cast<const char*> (data);

    if (size <= headerSize || juce::ByteOrder::littleEndianInt (bytes) != magic)
        return nullptr;

    const auto length = (int) juce::ByteOrder::littleEndianInt (bytes + sizeof (magic));
    return length > 0 ? safexml::parse (bytes + headerSize, (size_t) std::min (length, size - headerSize)) : nullptr;
}
} // namespace

void Vyrmoth2AudioProcessor::getStateInformation (juce::MemoryBlock& destination)
{
    auto root = createStateXml();
    root.setAttribute (presetFormat::presetPath, currentPresetPath.load());
    root.setAttribute (presetFormat::bank, presetBank.load());
    root.setAttribute (presetFormat::category, presetCategory.load());
    root.setAttribute (presetFormat::tags, presetTags.load());
    root.setAttribute (presetFormat::author, presetAuthor.load());
    root.setAttribute (presetFormat::rating, presetRating.load());
    root.setAttribute (presetFormat::parameterLocks,
                       parameterLocks.load().joinIntoString (presetFormat::listSeparator));
    root.setAttribute (presetFormat::snapshots, snapshotText.load());

    // A response's file name may hold a character that XML cannot write, which would make the whole state unreadable.
    copyXmlToBinary (safewrite::asWrittenInXml (root), destination);
}

bool Vyrmoth2AudioProcessor::restoreState (const void* data, int sizeInBytes)
{
    const auto root = readBinaryXml (data, sizeInBytes);

    if (root == nullptr || ! presetFormat::isStateTree (*root))
        return false;

    // A recall that the host has asked for before this state must not land on top of it.
    cancelPendingUpdate();

    currentPresetPath.store (root->getStringAttribute (presetFormat::presetPath));
    presetBank.store (root->getStringAttribute (presetFormat::bank));
    restorePresetAttributes (*root);
    parameterLocks.store (presetFormat::splitList (root->getStringAttribute (presetFormat::parameterLocks)));
    snapshotText.store (root->getStringAttribute (presetFormat::snapshots));
    return applyState (root.get(), StateSource::instance);
}
