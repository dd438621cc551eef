#include "browser/BrowserWrapper.h"
#include "core/Paths.h"
#include "processor/Vyrmoth2AudioProcessor.h"

using juce::File;

void BrowserWrapper::connectPresetTable()
{
    presetTable.onPresetPicked = [this] (const library::Preset& preset) { pickPreset (preset); };
    presetTable.onLoadIR = [this] (int slot, const File& file) { loadIR (slot, file); };
    presetTable.onPresetsEdited = [this] (const auto& presets, const auto& edit) { followEdit (presets, edit); };
    presetTable.onPresetRenamed = [this] (const File& from, const File& to) { followMove (from, to); };
    presetTable.onPresetDeleted = [this] (const File& preset)
    {
        if (preset == getCurrentPreset())
            processor.currentPresetPath.store (Vyrmoth2AudioProcessor::initialPresetName);

        sendChangeMessage();
    };
}

File BrowserWrapper::getCurrentPreset() const
{
    return paths::resolve (processor.currentPresetPath.load());
}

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
        loadPreset (preset.file);
    }
}

void BrowserWrapper::answerLoadQuestion (const library::Preset& preset, ConfirmOverlay::Result answer)
{
    const auto onlyTheIR = answer.firstButton;

    if (answer.checked)
    {
        processor.settings.askForIR2 = false;
        processor.settings.loadIRonlyIntoSlot = onlyTheIR;
        processor.saveGlobalSettings();
    }

    if (onlyTheIR)
        loadIR (1, preset.findIR (0));
    else
        loadPreset (preset.file);

    loadQuestion.reset();
}

void BrowserWrapper::loadPreset (const File& preset)
{
    if (! preset.existsAsFile())
        return;

    if (! processor.loadPresetFile (preset.getFullPathName()))
        dialogs.report ("Problem loading Preset", preset.getFileName() + " could not be read.");

    // The processor takes the preset's folder for its bank, which a sub-folder or the target of a link is not.
    processor.presetBank.store (shownBank);
    sendChangeMessage();
}

void BrowserWrapper::loadIR (int slot, const File& file)
{
    if (file.existsAsFile())
        processor.setIRFile (slot, file.getFullPathName());
}

void BrowserWrapper::followEdit (const juce::Array<File>& presets, const library::AttributeEdit& edit)
{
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

void BrowserWrapper::followMove (const File& from, const File& to)
{
    const auto findNewPath = [&] (const GuardedText& path) -> std::optional<juce::String>
    {
        const auto file = paths::resolve (path.load());

        if (file != from && ! file.isAChildOf (from))
            return std::nullopt;

        return to.getFullPathName() + file.getFullPathName().substring (from.getFullPathName().length());
    };

    for (auto* path : { &processor.currentPresetPath, &processor.photoFile })
        if (const auto moved = findNewPath (*path))
            path->store (*moved);

    for (const auto slot : { 0, 1 })
        if (const auto moved = findNewPath (processor.requestedIrPath[(size_t) slot]))
            processor.setIRFile (slot, *moved);

    sendChangeMessage();
}
