/*
 * Carries what happens in the preset table over to the processor, and keeps the processor's paths
 * and attributes in step when files are edited, renamed, moved or deleted. A pick ends in
 * loadPreset() or loadIR(), directly or by way of a question. Comparisons with the current preset
 * go through getCurrentPreset(), which depends on shownBank.
 */
#include "browser/BrowserWrapper.h"
#include "browser/library/Banks.h"
#include "browser/library/PresetEditing.h"
#include "core/Paths.h"
#include "processor/Vyrmoth2AudioProcessor.h"
#include "processor/loading/ResponseChoice.h"

using juce::File;

void BrowserWrapper::connectPresetTable()
{
    presetTable.onPresetPicked = [this] (const library::Preset& preset) { pickPreset (preset); };
    presetTable.onLoadIR = [this] (int slot, const File& file) { loadIR (slot, file); };
    presetTable.onPresetsEdited = [this] (const auto& presets, const auto& edit) { followEdit (presets, edit); };
    presetTable.onPresetRenamed = [this] (const File& from, const File& to) { followRename (from, to); };
    presetTable.onDeletePreset = [this] (const File& preset, const auto& responses)
    { deletePreset (preset, responses); };
}

void BrowserWrapper::deletePreset (const File& preset, const juce::Array<File>& responses)
{
    // Compared in both forms, as the given path may or may not have had a bank link followed. This
    // is settled before the deletion changes anything on disk.
    const auto wasCurrent =
        preset == getCurrentPreset() || preset == paths::resolve (processor.currentPresetPath.load());

    if (! library::deletePreset (preset, responses))
        dialogs.report ("Problem deleting Preset", library::isPresent (preset)
                                                       ? preset.getFileName() + " could not be moved to the trash."
                                                       : "Not all of its IRs could be moved to the trash.");

    // Depends on the preset file alone: if it is gone but a response could not be trashed, the
    // processor still leaves it. If the file remains, so does the current path.
    if (wasCurrent && ! library::isPresent (preset))
        processor.currentPresetPath.store (Vyrmoth2AudioProcessor::initialPresetName);

    presetTable.scanBank();
    sendChangeMessage();
}

File BrowserWrapper::getCurrentPreset() const
{
    // The header bar's menu reaches a linked bank through the link, and the table does not.
    return library::followBankLink (paths::resolve (processor.currentPresetPath.load()),
                                    library::findBankFolder (banksFolder, shownBank));
}

// The setting for loading only the IR wins over the question, and it holds for both slots. The
// question comes up only for slot index 1, which the user sees as IR2.
void BrowserWrapper::pickPreset (const library::Preset& preset)
{
    const int shownSlot = processor.currentIrInEditor;

    if (processor.settings.loadIRonlyIntoSlot)
    {
        loadIR (shownSlot, preset.findIR (0));
    }
    else if (shownSlot == 1 && processor.settings.askForIR2)
    {
        loadQuestion = std::make_unique<ConfirmOverlay> (
            "You are loading a full preset!",
            "Do you want to load just the IR into IR2 instead?\nYou can change this behavior in the Settings.",
            [this, preset] (ConfirmOverlay::Result answer) { answerLoadQuestion (preset, answer); }, "Load IR",
            "Load Preset", "Don't ask again");

        loadQuestion->setBounds (getLocalBounds());
        addAndMakeVisible (*loadQuestion);
    }
    else
    {
        loadPreset (preset);
    }
}

void BrowserWrapper::answerLoadQuestion (const library::Preset& preset, ConfirmOverlay::Result answer)
{
    const auto onlyTheIR = answer.firstButton;

    if (answer.checked)
    {
        // The answer becomes the rule for later picks. A remembered "Load IR" sends them into the
        // first branch of pickPreset(), for the first slot too.
        processor.settings.askForIR2 = false;
        processor.settings.loadIRonlyIntoSlot = onlyTheIR;
        processor.saveGlobalSettings();
    }

    if (onlyTheIR)
        loadIR (1, preset.findIR (0));
    else
        loadPreset (preset);

    // Last, because preset refers to the copy captured by the question's own callback.
    loadQuestion.reset();
}

void BrowserWrapper::loadPreset (const library::Preset& preset)
{
    // A file that has vanished since the last scan is passed over without a message. One that
    // exists but cannot be read is reported, and the bank and the change message below still
    // follow.
    if (! preset.file.existsAsFile())
        return;

    if (! processor.loadPresetFile (preset.file.getFullPathName()))
        dialogs.report ("Problem loading Preset", preset.file.getFileName() + " could not be read.");

    // The processor takes a sub-folder, or the target of a link, for another bank, and drops the category with it.
    if (processor.presetBank.exchange (shownBank) != shownBank)
        processor.presetCategory.store (preset.header.attributes.category);

    sendChangeMessage();
}

void BrowserWrapper::loadIR (int slot, const File& file)
{
    // An empty or missing file stops at the first test, with neither a load nor a message.
    if (file.existsAsFile() && isLoadableOrSayWhy (file, dialogs))
        processor.setIRFile (slot, file.getFullPathName());
}

void BrowserWrapper::followEdit (const juce::Array<File>& presets, const library::AttributeEdit& edit)
{
    // The processor holds its own copies of these attributes, which matter only if its current
    // preset is among those edited. An attribute other than the four below changes nothing here.
    if (! presets.contains (getCurrentPreset()))
        return;

    // Or the next save would write the old value back.
    for (const auto& [attribute, text] : { std::pair { presetFormat::category, &processor.presetCategory },
                                           std::pair { presetFormat::tags, &processor.presetTags },
                                           std::pair { presetFormat::rating, &processor.presetRating },
                                           std::pair { presetFormat::author, &processor.presetAuthor } })
        if (edit.attribute == attribute)
            text->store (edit.value);
}

void BrowserWrapper::followRename (const File& from, const File& to)
{
    // Only paths are compared, so it does not matter that the old file is already gone.
    if (from == getCurrentPreset())
        processor.currentPresetPath.store (to.getFullPathName());

    sendChangeMessage();
}

void BrowserWrapper::followBankMove (const File& from, const File& to)
{
    const auto follow = [&] (const juce::String& path)
    {
        const auto file = paths::resolve (path);
        // With a move from Banks/Old to Banks/New, Banks/Old/Clean/a.wav becomes
        // Banks/New/Clean/a.wav. A path outside the moved folder is returned exactly as it was
        // stored, which lets the comparison below find that nothing changed.
        return file.isAChildOf (from) ? library::getChild (to, file.getRelativePathFrom (from)).getFullPathName()
                                      : path;
    };

    for (auto* path : { &processor.currentPresetPath, &processor.photoFile })
        path->store (follow (path->load()));

    const std::array before { processor.requestedIrPath[0].load(), processor.requestedIrPath[1].load() };
    const std::array after { follow (before[0]), follow (before[1]) };

    // Not as a new choice, at which a four-channel file would take over the second slot and the routing.
    if (after != before)
        processor.restoreIRFiles (after, true);

    sendChangeMessage();
}
