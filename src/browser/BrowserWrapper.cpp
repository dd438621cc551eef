/*
 * Joins the two lists, the preset table and the dialogs into one page by means of callbacks set in
 * the constructor. The processor holds the selected bank, categories and preset; a click in a list
 * is stored there first, and the views are then refreshed from it. showBank() copies the bank into
 * shownBank, on which the later lookups rely. The save form and the preset table share one place,
 * and showSaveWindow() switches between them.
 */
#include "browser/BrowserWrapper.h"

#include "browser/library/BankImport.h"
#include "browser/library/Banks.h"
#include "browser/library/Categories.h"
#include "processor/Vyrmoth2AudioProcessor.h"
#include "services/GlobalSettings.h"

namespace
{
using Components = std::initializer_list<juce::Component*>;

constexpr auto createBankProblem = "Problem creating Bank";
constexpr float dimmedAlpha = 0.25f;

/** A load with "PresetLoadBuffering" takes longer, so the next one has to wait longer. */
constexpr int plainDebounceMs = 700, bufferedDebounceMs = 1050;

/** A STATE element with the current value of every parameter that a preset holds. */
juce::XmlElement captureParameters (const Vyrmoth2AudioProcessor& processor)
{
    juce::XmlElement state (presetFormat::stateTag);

    // The snapshot parameter is left out, being no part of a preset.
    for (const auto* parameter : processor.getParameters())
        if (parameter != processor.parameters.snapshot)
            presetFormat::writeParameter (state, *parameter);

    return state;
}
} // namespace

BrowserWrapper::BrowserWrapper (Vyrmoth2AudioProcessor& processorToUse) : processor (processorToUse)
{
    // Holds because paint() fills the whole area.
    setOpaque (true);

    for (auto* child : Components { &bankList, &bankHandle, &categoryList, &categoryHandle, &presetTable })
        addAndMakeVisible (child);

    addChildComponent (saveWindow);
    addAndMakeVisible (enlargeToggle);

    // Added after the lists and the table, so that the dialogs lie above them. They stay hidden
    // until shown.
    for (auto* dialog : Components { &bankNameDialog, &categoryNameDialog, &importDialog })
        addChildComponent (dialog);

    connectLists();
    connectPresetTable();
    connectDialogs();
    connectLayoutControls();
    // Comes last, when each callback is in place and the children can be filled.
    rebuild();
}

void BrowserWrapper::connectLists()
{
    bankList.onBankSelected = [this] (const juce::String& name) { selectBank (name); };
    bankList.onAdd = [this] { bankNameDialog.show(); };
    bankList.onImport = [this] { importDialog.show (banksFolder); };
    bankList.onFolderMoved = [this] (const juce::File& from, const juce::File& to) { followBankMove (from, to); };

    categoryList.onChange = [this] (const juce::String& selection) { selectCategories (selection); };
    categoryList.onAdd = [this] { categoryNameDialog.show(); };
}

void BrowserWrapper::connectDialogs()
{
    bankNameDialog.onNameEntered = [this] (const juce::String& name) { createBank (name); };
    categoryNameDialog.onNameEntered = [this] (const juce::String& name) { categoryList.addCategory (name); };
    importDialog.onImport = [this] (const ImportWindow::Request& request) { importBank (request); };

    // Closing only brings the table back. Saving also rescans, so that the new file gets its row,
    // and tells the listeners.
    saveWindow.onClose = [this] { showSaveWindow (false); };
    saveWindow.onSaved = [this]
    {
        syncSelection();
        sendChangeMessage();
    };
}

void BrowserWrapper::rebuild()
{
    // The folder and the search options must be set before syncSelection(), which scans with them.
    banksFolder = GlobalSettings().getSamplesFolder();
    presetTable.setSearchSubfolders (processor.settings.searchSubfolders);
    presetTable.setSelectionDebounce (processor.settings.presetLoadBuffering ? bufferedDebounceMs : plainDebounceMs);

    showSaveWindow (false);
    syncSelection();
}

void BrowserWrapper::syncSelection()
{
    // First, since it refreshes shownBank and scans the table. The bank list's selection,
    // getCurrentPreset() and the preset's row all build on that.
    showBank();
    bankList.setBanksPath (banksFolder);
    bankList.selectBank (shownBank);
    selectCurrentPreset();

    saveWindow.setPresetPath (processor.currentPresetPath.load());

    if (saveWindow.isVisible())
        saveWindow.setBank (shownBank);
}

void BrowserWrapper::showBank()
{
    shownBank = processor.presetBank.load();

    const auto folder = library::findBankFolder (banksFolder, shownBank);
    const auto categories = processor.presetCategory.load();

    // An empty name stands for no particular bank, so no settings are written for it.
    if (shownBank.isNotEmpty())
        library::createDefaultSettings (folder);

    categoryList.setBank (folder);
    categoryList.selectCategories (categories);

    presetTable.setBank (folder);
    // The names come from the category list, so that list must have its bank by now. The scan is
    // last, with folder, names and filter all in place.
    presetTable.setCategoryNames (categoryList.getCategoryNames());
    presetTable.setCategoryFilter (categories);
    presetTable.scanBank();
}

void BrowserWrapper::selectBank (const juce::String& name)
{
    // exchange() returns the previous bank. Categories belong to a bank, so another bank clears
    // them, while choosing the same one again keeps them.
    if (processor.presetBank.exchange (name) != name)
        processor.presetCategory.store ({});

    showSaveWindow (false);
    showBank();
}

void BrowserWrapper::selectCategories (const juce::String& selection)
{
    processor.presetCategory.store (selection);
    showSaveWindow (false);

    presetTable.setCategoryNames (categoryList.getCategoryNames());
    presetTable.setCategoryFilter (selection);
    presetTable.scanBank();
    // The rescan has rebuilt the table's contents, so the current preset has to be selected anew.
    selectCurrentPreset();
}

void BrowserWrapper::selectCurrentPreset()
{
    if (processor.currentPresetPath.load() == Vyrmoth2AudioProcessor::initialPresetName)
        presetTable.selectStandIn();
    else
        presetTable.selectPreset (getCurrentPreset());
}

void BrowserWrapper::toggleSaveWindow()
{
    showSaveWindow (! saveWindow.isVisible());
}

void BrowserWrapper::showSaveWindow (bool shouldShow)
{
    // Filled while still hidden, so that old contents do not flash up.
    if (shouldShow)
        saveWindow.fill (banksFolder);

    saveWindow.setVisible (shouldShow);
    presetTable.setVisible (! shouldShow);

    // The dimmed lists still take clicks: choosing a bank or a category closes the form through
    // selectBank() or selectCategories().
    for (auto* list : Components { &bankList, &categoryList })
        list->setAlpha (shouldShow ? dimmedAlpha : 1.0f);
}

void BrowserWrapper::showNewBank (const juce::String& name)
{
    bankList.rebuild();

    // The current bank was missing until now. Its row is selected already, so a click on it would show nothing.
    if (name.equalsIgnoreCase (shownBank))
        showBank();
}

void BrowserWrapper::createBank (const juce::String& name)
{
    // A failure is reported, yet the list is rebuilt all the same and so shows what is really on
    // disk.
    if (const auto created = library::createBank (banksFolder, name); created.failed())
        dialogs.report (createBankProblem, created.getErrorMessage());

    showNewBank (name);
}

void BrowserWrapper::importBank (const ImportWindow::Request& request)
{
    // The plan is made first and then carried out. An import error takes precedence over the
    // message about an empty plan, so at most one of the two appears. The current parameter values
    // go along to the import.
    const auto plan = library::planImport (request.sourceFolder, request.checkTrueStereo);
    const auto imported = library::importBank (
        plan, banksFolder, request.bankName, captureParameters (processor),
        { .copySamples = request.importSamples, .copyPhotos = processor.settings.searchForPhotos });

    if (imported.failed())
        dialogs.report ("Import Error", imported.getErrorMessage());
    else if (plan.items.empty())
        dialogs.report (createBankProblem, "No valid Impulse Response has been found!");

    showNewBank (request.bankName);
    sendChangeMessage();
}
