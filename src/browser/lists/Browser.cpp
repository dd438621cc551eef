/*
 * Fills the preset table from a scan and reports the user's picks to the owner. scanBank() reads
 * the files that match the filter, then sorts and shows them. The selection is kept as a file and
 * not as a row number, so it outlives a sort or a rescan. setBank() and setCategoryFilter() leave
 * the old rows in place, so scanBank() must follow them. Selections made by the user go through a
 * timer that merges bursts, while those made by code stay silent.
 */
#include "browser/lists/Browser.h"

#include "browser/lists/PresetColumns.h"
#include "widgets/Fonts.h"

namespace
{
const juce::Colour searchFill { 0xff202122 };
const juce::Colour searchHintColour { 0xff7c8084 };
} // namespace

Browser::Browser() : LibraryTable ("Presets"), searchBox ("Search", searchFill)
{
    presetColumns::addTo (table.getHeader());
    table.addChangeListener (this);

    searchBox.setTextToShowWhenEmpty ("search...", searchHintColour);
    searchBox.onTextChange = [this] { searchTextChanged(); };
    addAndMakeVisible (searchBox);

    noPresetsLabel.setFont (Fonts::regular (15.0f));
    noPresetsLabel.setJustificationType (juce::Justification::centred);
    addChildComponent (noPresetsLabel);
}

Browser::~Browser()
{
    table.removeChangeListener (this);
}

void Browser::resized()
{
    LibraryTable::resized();
    fitColumns();

    searchBox.setBounds (getWidth() - 180, getHeight() - 28, 135, 23);
    noPresetsLabel.setBounds (getWidth() / 2 - 300, getHeight() / 2 - 25, 600, 30);
}

void Browser::setBank (const juce::File& folder)
{
    if (std::exchange (bankFolder, folder) != folder)
        table.setVerticalPosition (0.0);

    selectPreset ({});
}

void Browser::setCategoryFilter (const juce::String& categories)
{
    filter.categories = categories;
    selectPreset ({});
}

void Browser::searchTextChanged()
{
    filter.searchText = searchBox.getText();
    noPresetsLabel.setText ("No presets found for: " + filter.searchText, juce::dontSendNotification);
    scanBank();
}

void Browser::scanBank()
{
    rows = scanner.scan (bankFolder, searchSubfolders, filter);
    // An empty bank shows no message as long as nothing is searched for.
    noPresetsLabel.setVisible (rows.empty() && filter.searchText.isNotEmpty());

    const auto& header = table.getHeader();
    sortOrderChanged (header.getSortColumnId(), header.isSortedForwards());
}

void Browser::sortOrderChanged (int columnId, bool forwards)
{
    // Column 0 means that no column is sorted, which keeps the scanner's order. Backwards turns
    // the sign of the comparison instead of reversing the rows, so equal values keep their order
    // either way: "Amp 2" against "Amp 10" is negative and comes first forwards, but last
    // backwards.
    if (columnId != 0)
        std::ranges::stable_sort (
            rows, [forwards] (const auto& a, const auto& b) { return (forwards ? 1 : -1) * a.compareNatural (b) < 0; },
            [columnId] (const library::Preset& preset) { return presetColumns::getValue (preset, columnId); });

    showPresets();
}

void Browser::showPresets()
{
    showRows ([this] (int row) { return getPreset (row).file == selectedPreset; });
}

juce::String Browser::getCellText (int columnId, int row) const
{
    return presetColumns::getText (getPreset (row), columnId);
}

void Browser::selectPreset (const juce::File& preset)
{
    selectedPreset = preset;
    selectionIsStandIn = false;
    loadPending = false;

    showPresets();
    scrollToSelection();
}

void Browser::selectStandIn()
{
    selectPreset (rows.empty() ? juce::File() : rows.front().file);
    // Must come after selectPreset(), which clears the flag.
    selectionIsStandIn = true;
}

// The first pick is reported at once and starts the timer; later ones just set loadPending. With
// 200 ms, picks at 0, 50 and 100 ms give two reports: the first at 0, and the third at about 200.
void Browser::userChangedSelection()
{
    const auto row = table.getSelectedRow();
    selectedPreset = row >= 0 ? getPreset (row).file : juce::File();
    selectionIsStandIn = false;
    loadPending = true;

    if (! isTimerRunning())
    {
        startTimer (selectionDebounceMs);
        reportPick();
    }
}

void Browser::cellClicked (int row, int columnId, const juce::MouseEvent& event)
{
    LibraryTable::cellClicked (row, columnId, event);

    // The stand-in is selected already, so the table sees no change in a click on it.
    if (selectionIsStandIn && event.mods.isLeftButtonDown())
        userChangedSelection();
}

void Browser::timerCallback()
{
    stopTimer();
    reportPick();
}

void Browser::reportPick()
{
    // The pending flag is cleared even if no row is selected. The callback gets a copy, because a
    // rescan inside it would replace the rows.
    if (const auto row = table.getSelectedRow(); std::exchange (loadPending, false) && row >= 0)
        juce::NullCheckedInvocation::invoke (onPresetPicked, library::Preset (getPreset (row)));
}

void Browser::restoreLayout (const juce::String& layout)
{
    presetColumns::restoreLayout (table.getHeader(), layout);
    fitColumns();
}

void Browser::fitColumns()
{
    // The scroll bar lies over the last column's margin, so that no column moves when a search makes it come or go.
    table.getHeader().resizeAllColumnsToFit (table.getWidth());
    // Remembered after our own resizing, so that changeListenerCallback() finds no difference and
    // stays silent.
    knownLayout = table.getHeader().toString();
}

void Browser::changeListenerCallback (juce::ChangeBroadcaster*)
{
    if (const auto layout = table.getHeader().toString(); std::exchange (knownLayout, layout) != layout)
        juce::NullCheckedInvocation::invoke (onLayoutChanged, layout);
}
