/*
 * Builds the settings page from toggles and boxes, which each get a function that reads an option
 * and one that stores it, and from path fields. Toggles and path fields end in applyAndSave(),
 * which saves, reloads both slots, shows the stored values again and notifies listeners. The unit
 * boxes only save, and the tail block box only sets up the engines. The controls refer directly to
 * options that live in the processor, so the processor has to outlive the page.
 */
#include "panels/settings/Settings.h"

#include "core/Platform.h"
#include "core/Product.h"
#include "processor/Vyrmoth2AudioProcessor.h"

namespace
{
// The columns are 32 pixels apart: 24 + 250 + 32 = 306 and 306 + 210 + 32 = 548. The DEFAULT
// button keeps the same distance, at 548 + 385 + 32 = 965.
constexpr int leftX = 24, middleX = 306, pathX = 548;
constexpr int leftWidth = 250, middleWidth = 210, pathWidth = 385;
constexpr int topY = 30, togglePitch = 20, fieldPitch = 27;
// Below the smallest size on offer, 32, so the id cannot be mistaken for a real block size.
constexpr int automaticTailBlock = 1;

/** A relative path starts at the user's home, since the host's working folder means nothing to anyone. */
juce::String makeAbsolute (const juce::String& path)
{
    // An empty path stays empty, since getChildFile() would turn it into the home folder itself.
    // An absolute path is not placed under the home folder.
    return path.isEmpty() ? path : platform::getProfileFolder().getChildFile (path).getFullPathName();
}
} // namespace

Settings::Settings (Vyrmoth2AudioProcessor& processorToEdit)
    : OptionsPage (processorToEdit), settings (processorToEdit.settings)
{
    setPageTitle ("GLOBAL SETTINGS");
    addLoadingSection();
    addResponseSection();
    addDisplaySections();
    addBrowserSection();
    addPathSections();
    addButton ("DEFAULT", { 965, 47, 90, 26 }, [this] { restoreDefaults(); });
}

//==============================================================================
template <typename Flag>
void Settings::addOption (const juce::String& text, Flag& option)
{
    // Flag is a template parameter because some options are atomic and others plain. The lambdas
    // refer to the option itself, so there is no copy that could fall out of date.
    const auto store = [this, &option] (bool on)
    {
        option = on;
        applyAndSave();
    };

    addToggle (text, { [&option] { return (bool) option; }, store });
}

template <typename Unit>
void Settings::addUnitBox (const juce::String& caption, const std::vector<Item>& items, std::atomic<Unit>& option)
{
    const auto store = [this, &option] (int id)
    {
        // Item ids count from 1 and the unit's values from 0, so "Semitones" with id 2 is stored
        // as 1. The items must therefore keep the order of the unit's values.
        option = (Unit) (id - 1);
        // A unit is only saved: no slot is reloaded and no change message goes out.
        saveSettings();
    };

    addBox (caption, items, { [&option] { return (int) option.load() + 1; }, store });
}

void Settings::addLoadingSection()
{
    beginSection ("LOADING", { leftX, leftWidth, topY, togglePitch });
    addOption ("Load IRs in Audio Thread", settings.loadIRinAudioThread);
    addOption ("Preset Load Buffering", settings.presetLoadBuffering);
    addOption ("Update Parameters on Mouse Release", settings.updateParametersOnMouseRelease);
    addOption ("Search for Photos", settings.searchForPhotos);
}

void Settings::addResponseSection()
{
    beginSection ("IMPULSE RESPONSE", { leftX, leftWidth, 136, togglePitch });
    // Does not use addOption(), since switching this off asks the user first.
    addToggle ("Auto Gain (recommended)",
               { [this] { return settings.autoGain.load(); }, [this] (bool on) { setAutoGain (on); } });
    addOption ("Soft Clip on Wet Signal", settings.softClip);
    addOption ("Mute IR when Bypassed", settings.muteIRWhenBypassed);

    std::vector<Item> sizes { { "Auto", automaticTailBlock, true } };

    // Each size serves as its own id: 32, 64 and so on up to 8192, nine in all.
    for (int size = 32; size <= 8192; size *= 2)
        sizes.push_back ({ juce::String (size), size });

    addBox ("Tail Block Size:", sizes,
            { [this] { return processor.tailBlockSizeChoice; }, [this] (int id) { setTailBlockChoice (id); } });
}

void Settings::addDisplaySections()
{
    beginSection ("GUI", { middleX, middleWidth, topY, togglePitch });
    addOption ("Show Fade Curves", settings.showFadeCurves);
    addOption ("Show Additional Info", settings.showAdditionalInfo);

    beginSection ("CONTROL UNITS", { middleX, middleWidth, 99, fieldPitch });
    addUnitBox ("Pitch:", { { "Speed", 1 }, { "Semitones", 2 } }, settings.pitchUnit);
    addUnitBox ("Start/End:", { { "Percentage", 1 }, { "Milliseconds", 2 }, { "Samples", 3 } }, settings.startEndUnit);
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

    beginSection ("BROWSER", { middleX, middleWidth, 181, togglePitch });
    addOption ("Search Subfolders for Presets", settings.searchSubfolders);
    addToggle ("Load only IR into Selected Slot", { [this] { return settings.loadIRonlyIntoSlot; }, setLoadOnlyIr });
}

void Settings::addPathSections()
{
    beginSection ("BANKS PATH", { pathX, pathWidth, topY, fieldPitch });
    addPathField (banksPath, "Banks Path", [this] (const juce::String& path) { setBanksPath (path); });

    beginSection ("CUSTOM IR SEARCH PATHS", { pathX, pathWidth, 90, fieldPitch });

    // The index is captured by value, as each function runs long after the loop has ended.
    for (size_t i = 0; i < customPaths.size(); ++i)
        addPathField (customPaths[i], "Custom IR Search Path " + juce::String (i + 1),
                      [this, i] (const juce::String& path) { settings.customSearchPaths[i].store (path); });
}

void Settings::addPathField (PathField& field, const juce::String& title,
                             std::function<void (const juce::String&)> store)
{
    field.setTitle (title);
    // Takes a row of the current section, so beginSection() has to come first.
    field.setBounds (takeRow());
    // Evaluated when the field asks for it, so the chooser starts at the samples folder of that
    // moment.
    field.createQuery = [this]
    {
        return FileQuery { FileQuery::Mode::chooseFolder, "Custom IR Search Path",
                           processor.globalSettings.getSamplesFolder() };
    };
    field.onPathEntered = [this, store] (const juce::String& path)
    {
        // Entering "IRs" stores the folder of that name in the user's home. applyAndSave() then
        // fills the fields again, so the user sees the full path, or the old banks path if the new
        // one could not be saved.
        store (makeAbsolute (path));
        applyAndSave();
    };

    addAndMakeVisible (field);
}

//==============================================================================
void Settings::showOptions()
{
    OptionsPage::showOptions();

    // Shows the folder in use, also where the stored path is empty and stands for the default.
    banksPath.setPath (processor.globalSettings.getSamplesFolder().getFullPathName());

    for (size_t i = 0; i < customPaths.size(); ++i)
        customPaths[i].setPath (settings.customSearchPaths[i].load());
}

void Settings::setAutoGain (bool on)
{
    // Captures the value and not a reference to it, so that it can still run if the answer comes
    // after this method has returned.
    const auto apply = [this, on]
    {
        settings.autoGain = on;
        applyAndSave();
    };

    // Switching off changes the setting only once the user agrees. On refusal showOptions() reads
    // the unchanged setting, which puts the toggle back.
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
    // This belongs to the processor and not to the shared settings, so nothing is saved here. It
    // keeps the id as picked, so that the box can show "Auto" again.
    processor.tailBlockSizeChoice = choice;

    for (auto& engine : processor.engines)
    {
        engine.resetConvolvers();
        // The engines get a real size: 256 passes through as 256, and the id 1 becomes the default
        // size.
        engine.setTailBlockSetting (choice == automaticTailBlock ? vortan::ConvolverEngine::defaultTailBlockSize
                                                                 : choice);
    }
}

void Settings::setBanksPath (const juce::String& path)
{
    // A failed save is reported but does not stop the caller, which still applies the rest.
    if (! processor.globalSettings.saveCustomSamplesPath (path))
        reportFailedSave ("The banks path stays as it was.");
}

void Settings::restoreDefaults()
{
    // Load buffering, the two searches, the muting of bypassed slots and the tail block size are left as they are.
    const UserSettings defaults;

    // A loop over member pointers needs members of one type, so the options read through load()
    // and the plain ones have separate loops.
    for (const auto option : { &UserSettings::loadIRinAudioThread, &UserSettings::loadIRonly, &UserSettings::autoGain,
                               &UserSettings::softClip })
        settings.*option = (defaults.*option).load();

    for (const auto option : { &UserSettings::updateParametersOnMouseRelease, &UserSettings::loadIRonlyIntoSlot,
                               &UserSettings::showFadeCurves, &UserSettings::showAdditionalInfo })
        settings.*option = defaults.*option;

    settings.pitchUnit = defaults.pitchUnit.load();
    settings.startEndUnit = defaults.startEndUnit.load();

    // Empty stands for the default folder, which is then also created if it is missing.
    setBanksPath ({});

    for (auto& path : settings.customSearchPaths)
        path.store ({});

    // Called once for the whole set, so the slots are not reloaded for each option.
    applyAndSave();
}

// Toggles that only affect the display come through here too, so they also reload both slots.
void Settings::applyAndSave()
{
    processor.updateIrLoadFades();
    saveSettings();

    // Automatic gain, the search paths and the photo search take effect in a load.
    for (int slot = 0; slot < (int) processor.engines.size(); ++slot)
        processor.reloadIRFile (slot);

    // Comes after the options are stored, since it shows what they now hold. Listeners are told
    // last.
    showOptions();
    sendChangeMessage();
}
