/*
 * Turns the result of createStateXml() into text and feeds such text back through applyState() as
 * StateSource::instance, so parameter locks and the bypass exception do not apply. Snapshots share
 * one string of Base64 entries, whose alphabet has no "|" to clash with the separator; the
 * clipboard carries plain XML.
 */
#include "core/SafeXml.h"
#include "processor/Vyrmoth2AudioProcessor.h"
#include "processor/state/Base64Text.h"
#include "processor/state/PresetFormat.h"

// Whole states that are put aside and brought back: the snapshots and the clipboard.

namespace
{
// Too short to hold a state tree, so recalling such an entry changes nothing.
constexpr auto emptySnapshot = "0";

juce::StringArray splitSnapshots (const juce::String& text)
{
    auto entries = presetFormat::splitList (text);

    // StringArray::set() appends when its index is past the end: without this padding, a first
    // store at index 3 would land at 0.
    while (entries.size() < Vyrmoth2AudioProcessor::numSnapshots)
        entries.add (emptySnapshot);

    return entries;
}
} // namespace

void Vyrmoth2AudioProcessor::storeSnapshot (int index)
{
    const auto entry = encodeBase64Text (createStateXml().toString());

    snapshotText.update (
        [&] (juce::String& text)
        {
            auto entries = splitSnapshots (text);
            entries.set (index, entry);
            text = entries.joinIntoString (presetFormat::listSeparator);
        });
}

void Vyrmoth2AudioProcessor::recallSnapshot (int index)
{
    const auto entry = splitSnapshots (snapshotText.load())[index];

    // A text that is refused leaves the current index as it was.
    if (applyState (safexml::parse (decodeBase64Text (entry)).get(), StateSource::instance))
        currentSnapshot = index;
}

void Vyrmoth2AudioProcessor::copyStateToClipboard() const
{
    juce::SystemClipboard::copyTextToClipboard (createStateXml().toString());
}

void Vyrmoth2AudioProcessor::pasteStateFromClipboard()
{
    applyState (safexml::parse (juce::SystemClipboard::getTextFromClipboard()).get(), StateSource::instance);
}
