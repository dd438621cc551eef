#pragma once

#include "browser/TextField.h"
#include "browser/library/PresetScanner.h"
#include "browser/lists/LibraryTable.h"
#include "browser/lists/VyrBrowserThread.h"

/** The table of one bank's presets, with a search box. The user picks a preset here, and edits or deletes it in place.
    It knows nothing of the processor: its owner does the loading.
*/
class Browser final : public LibraryTable, private juce::ChangeListener, private juce::Timer
{
public:
    Browser();
    ~Browser() override;

    // These three say what the next scan lists. The first two also drop the selection.
    void setBank (const juce::File& bankFolder);
    void setCategoryFilter (const juce::String& categories);
    void setSearchSubfolders (bool shouldSearch) noexcept { searchSubfolders = shouldSearch; }

    /** How long after one pick the next is held back, so that a held arrow key does not load every preset on its way.
     */
    void setSelectionDebounce (int milliseconds) noexcept { selectionDebounceMs = milliseconds; }

    /** What a category cell offers. */
    void setCategoryNames (const juce::StringArray& names) { categoryNames = names; }

    /** Brings the rows up to date with the files. The selection stays with its preset. */
    void scanBank();

    /** Selects and scrolls to a preset silently, or selects none if it is not listed. */
    void selectPreset (const juce::File&);

    /** Silently selects the first row, for want of a current preset. A click on it still counts as a pick. */
    void selectStandIn();

    /** Takes the columns' widths, visibility and sort order from what onLayoutChanged once gave. */
    void restoreLayout (const juce::String&);

    /** The user has selected a row: at once, and after a burst of selections once more, with the last. */
    std::function<void (const library::Preset&)> onPresetPicked;

    /** The user wants only one of a preset's responses in a slot. */
    std::function<void (int slot, const juce::File&)> onLoadIR;

    /** The user has resized, shown, hidden or sorted a column. */
    std::function<void (const juce::String& layout)> onLayoutChanged;

    // Each of these follows a change that has reached the disk.
    std::function<void (const juce::Array<juce::File>& presets, const library::AttributeEdit&)> onPresetsEdited;
    std::function<void (const juce::File& from, const juce::File& to)> onPresetRenamed;

    /** The user has confirmed that a preset is to go, with these of its responses. The owner deletes them. */
    std::function<void (const juce::File& preset, const juce::Array<juce::File>& responses)> onDeletePreset;

    void resized() override;

private:
    class PlainCell;
    class ComboboxCustomComponent;
    class IRCustomComponent;

    // Rows and selection: Browser.cpp
    int getNumRows() override { return (int) rows.size(); }
    const library::Preset& getPreset (int row) const { return rows[(size_t) row]; }
    juce::String getCellText (int columnId, int row) const override;
    void sortOrderChanged (int columnId, bool forwards) override;
    void showPresets();
    void searchTextChanged();
    void userChangedSelection() override;
    void cellClicked (int row, int columnId, const juce::MouseEvent&) override;
    void timerCallback() override;
    void reportPick();
    void fitColumns();
    void changeListenerCallback (juce::ChangeBroadcaster*) override;

    // BrowserCells.cpp
    std::unique_ptr<Cell> createCell (int columnId) override;

    // BrowserEditing.cpp
    void setCellValue (int columnId, int row, const juce::String& text) override;
    void showCellMenu (int columnId, int row);
    void showRowMenu (int row) override;
    void addLoadItems (juce::PopupMenu&, const library::Preset&);
    void renamePreset (const juce::File&, const juce::String& newName);
    void writePresetAttribute (const juce::File&, const library::AttributeEdit&);
    void confirmDeletePreset (const library::Preset&, bool withIRs);
    void confirmResetRatings();
    void confirmSetAuthorForAll (const juce::String& author);
    void confirmBatch (VyrBrowserThread&, const juce::String& title, const juce::String& question,
                       const library::AttributeEdit&);
    void finishEdit (const library::AttributeEdit&, const library::BatchOutcome&);

    juce::File bankFolder;
    bool searchSubfolders = false;
    int selectionDebounceMs = 0;
    library::PresetFilter filter;
    juce::StringArray categoryNames;

    library::PresetScanner scanner;
    std::vector<library::Preset> rows;

    juce::File selectedPreset;       ///< Remembered while a search hides its row.
    bool selectionIsStandIn = false; ///< Nobody has picked the selected row.
    bool loadPending = false;        ///< A row was selected since the last one was reported.
    juce::String knownLayout;        ///< To tell the user's changes of the header from our own.

    TextField searchBox;
    juce::Label noPresetsLabel;

    VyrBrowserThread resetRatingsThread { std::bind_front (&Browser::finishEdit, this) };
    VyrBrowserThread setAuthorThread { std::bind_front (&Browser::finishEdit, this) };
};
