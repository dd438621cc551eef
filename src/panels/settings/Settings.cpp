#include "panels/settings/Settings.h"

#include "core/Platform.h"
#include "core/Product.h"
#include "processor/Vyrmoth2AudioProcessor.h"

namespace
{
constexpr int leftColumn = 55, middleColumn = 319, pathColumn = 536;
constexpr int leftWidth = 245, middleWidth = 200, pathWidth = 362;
constexpr int automaticTailBlock = 1;

/** A heading stands above its section's first control, and its bracket reaches a little beyond both sides. */
juce::Rectangle<int> headingAbove (int x, int y, int width)
{
    return { x - 7, y - 18, width + 14, 14 };
}

juce::Rectangle<int> toggleAt (juce::Point<int> position)
{
    return { position.x, position.y, position.x == leftColumn ? leftWidth : middleWidth, 22 };
}

/** A relative path starts at the user's home, since the host's working folder means nothing to anyone. */
juce::String makeAbsolute (const juce::String& path)
{
    return path.isEmpty() ? path : platform::getProfileFolder().getChildFile (path).getFullPathName();
}
} // namespace

Settings::Settings (Vyrmoth2AudioProcessor& processorToEdit)
    : OptionsPage (processorToEdit, 8), settings (processorToEdit.settings)
{
    setPageTitle ("GLOBAL SETTINGS");
    addLoadingSection();
    addResponseSection();
    addDisplaySections();
    addBrowserSection();
    addPathSections();
    addButton ("DEFAULT", { 954, 40, 90, 30 }, [this] { restoreDefaults(); });
}

//==============================================================================
template <typename Flag>
void Settings::addOption (const juce::String& text, juce::Point<int> position, Flag& option)
{
    const auto store = [this, &option] (bool on)
    {
        option = on;
        applyAndSave();
    };

    addToggle (
        text, toggleAt (position), [&option] { return (bool) option; }, store);
}

template <typename Unit>
void Settings::addUnitBox (const juce::String& caption, int y, const std::vector<Item>& items,
                           std::atomic<Unit>& option)
{
    const auto store = [this, &option] (int id)
    {
        option = (Unit) (id - 1);
        saveSettings();
    };

    addBox (
        caption, middleColumn - 3, { 389, y, 90, 21 }, items, [&option] { return (int) option.load() + 1; }, store);
}

void Settings::addLoadingSection()
{
    addHeading ("LOADING", headingAbove (leftColumn, 43, leftWidth));
    addOption ("Load IRs in Audio Thread", { leftColumn, 43 }, settings.loadIRinAudioThread);
    addOption ("Preset Load Buffering", { leftColumn, 64 }, settings.presetLoadBuffering);
    addOption ("Update Parameters on Mouse Release", { leftColumn, 85 }, settings.updateParametersOnMouseRelease);
    addOption ("Search for Photos", { leftColumn, 106 }, settings.searchForPhotos);
}

void Settings::addResponseSection()
{
    addHeading ("IMPULSE RESPONSE", headingAbove (leftColumn, 159, leftWidth));
    addToggle (
        "Auto Gain (recommended)", toggleAt ({ leftColumn, 159 }), [this] { return settings.autoGain.load(); },
        [this] (bool on) { setAutoGain (on); });
    addOption ("Soft Clip on Wet Signal", { leftColumn, 180 }, settings.softClip);
    addOption ("Mute IR when Bypassed", { leftColumn, 201 }, settings.muteIRWhenBypassed);

    std::vector<Item> sizes { { "Auto", automaticTailBlock, true } };

    for (int size = 32; size <= 8192; size *= 2)
        sizes.push_back ({ juce::String (size), size });

    addBox (
        "Tail Block Size:", leftColumn - 3, { 149, 227, 80, 21 }, sizes,
        [this] { return processor.tailBlockSizeChoice; }, [this] (int id) { setTailBlockChoice (id); });
}

void Settings::addDisplaySections()
{
    addHeading ("GUI", headingAbove (middleColumn, 43, middleWidth));
    addOption ("Show Fade Curves", { middleColumn, 43 }, settings.showFadeCurves);
    addOption ("Show Additional Info", { middleColumn, 64 }, settings.showAdditionalInfo);

    addHeading ("CONTROL UNITS", headingAbove (middleColumn, 114, middleWidth));
    addUnitBox ("Pitch:", 118, { { "Speed", 1 }, { "Semitones", 2 } }, settings.pitchUnit);
    addUnitBox ("Start/End:", 144, { { "Percentage", 1 }, { "Milliseconds", 2 }, { "Samples", 3 } },
                settings.startEndUnit);
}

void Settings::addBrowserSection()
{
    const auto setLoadOnlyIr = [this] (bool on)
    {
        // Either way the browser may ask about the second slot again.
        settings.loadIRonlyIntoSlot = on;
        settings.askForIR2 = true;
        applyAndSave();
    };

    addHeading ("BROWSER", headingAbove (middleColumn, 193, middleWidth));
    addOption ("Search Subfolders for Presets", { middleColumn, 193 }, settings.searchSubfolders);
    addToggle (
        "Load only IR into Selected Slot", toggleAt ({ middleColumn, 214 }),
        [this] { return settings.loadIRonlyIntoSlot; }, setLoadOnlyIr);
}

void Settings::addPathSections()
{
    addHeading ("BANKS PATH", headingAbove (pathColumn, 43, pathWidth));
    addPathField (banksPath, "Banks Path", 43,
                  [this] (const juce::String& path) { settings.customSamplesPath = path; });

    addHeading ("CUSTOM IR SEARCH PATHS", headingAbove (pathColumn, 102, pathWidth));

    for (size_t i = 0; i < customPaths.size(); ++i)
        addPathField (customPaths[i], "Custom IR Search Path " + juce::String (i + 1), 102 + 30 * (int) i,
                      [this, i] (const juce::String& path) { settings.customSearchPaths[i].store (path); });
}

void Settings::addPathField (PathField& field, const juce::String& title, int y,
                             std::function<void (const juce::String&)> store)
{
    field.setTitle (title);
    field.setBounds (pathColumn, y, pathWidth, 24);
    field.createQuery = [this]
    {
        return FileQuery { FileQuery::Mode::chooseFolder, "Custom IR Search Path",
                           processor.globalSettings.getSamplesFolder() };
    };
    field.onPathEntered = [this, store] (const juce::String& path)
    {
        store (makeAbsolute (path));
        applyAndSave();
    };

    addAndMakeVisible (field);
}

//==============================================================================
void Settings::showOptions()
{
    OptionsPage::showOptions();

    // The banks folder is always read from the file. If another instance has moved it, the next save must not undo
    // that.
    settings.customSamplesPath = processor.globalSettings.getCustomSamplesPath();
    banksPath.setPath (processor.globalSettings.getSamplesFolder().getFullPathName());

    for (size_t i = 0; i < customPaths.size(); ++i)
        customPaths[i].setPath (settings.customSearchPaths[i].load());
}

void Settings::setAutoGain (bool on)
{
    const auto apply = [this, on]
    {
        settings.autoGain = on;
        applyAndSave();
    };

    if (on)
        apply();
    else
        dialogs.ask (juce::String (product::name) + " - Settings",
                     "Are you sure you want to disable Autogain?\n\n"
                     "The output without autogain might get REALLY loud.\n\n"
                     "Please, make sure you have enabled the Soft Clip or have a limiter on the track!",
                     apply, [this] { showOptions(); });
}

void Settings::setTailBlockChoice (int choice)
{
    processor.tailBlockSizeChoice = choice;

    for (auto& engine : processor.engines)
    {
        engine.resetConvolvers();
        engine.setTailBlockSetting (choice == automaticTailBlock ? vortan::ConvolverEngine::defaultTailBlockSize
                                                                 : choice);
    }
}

void Settings::restoreDefaults()
{
    // Load buffering, the two searches, the muting of bypassed slots and the tail block size are left as they are.
    const UserSettings defaults;

    for (const auto option : { &UserSettings::loadIRinAudioThread, &UserSettings::loadIRonly, &UserSettings::autoGain,
                               &UserSettings::softClip })
        settings.*option = (defaults.*option).load();

    for (const auto option : { &UserSettings::updateParametersOnMouseRelease, &UserSettings::loadIRonlyIntoSlot,
                               &UserSettings::showFadeCurves, &UserSettings::showAdditionalInfo })
        settings.*option = defaults.*option;

    settings.pitchUnit = defaults.pitchUnit.load();
    settings.startEndUnit = defaults.startEndUnit.load();

    // Empty stands for the default folder, which is then also created if it is missing.
    settings.customSamplesPath.clear();

    for (auto& path : settings.customSearchPaths)
        path.store ({});

    applyAndSave();
}

void Settings::applyAndSave()
{
    processor.updateIrLoadFades();
    saveSettings();

    // Automatic gain, the search paths and the photo search take effect in a load.
    for (int slot = 0; slot < (int) processor.engines.size(); ++slot)
        processor.reloadIRFile (slot);

    showOptions();
    sendChangeMessage();
}
