/*
 * Draws a striped table whose cells are components, and passes the user's actions to the subclass.
 * The table asks for a cell by row and column; a new one comes from createCell(), and bind()
 * points it at its row and fetches the text. A press leads to the row's menu or to a selection,
 * and edited text goes to setCellValue(). Subclasses fill the table through showRows(), which also
 * attaches the model, so it must run before any rows can appear.
 */
#include "browser/lists/LibraryTable.h"

#include "browser/ControlStrip.h"
#include "core/Platform.h"
#include "widgets/Fonts.h"
#include "widgets/ListLookAndFeel.h"
#include "widgets/Palette.h"

namespace
{
const juce::Colour selectedRowColour { 0x4ca6a7a7 };
constexpr float stripeStrength = 0.03f;
} // namespace

LibraryTable::Cell::Cell (LibraryTable& ownerToUse, int columnIdToUse) : owner (ownerToUse), columnId (columnIdToUse)
{
    setFont (Fonts::regular (14.0f));
    setBorderSize ({ 1, 4, 1, 4 });
    // Text that is too long is cut short and not squeezed.
    setMinimumHorizontalScale (1.0f);
}

void LibraryTable::Cell::bind (int newRow)
{
    row = newRow;
    setText (owner.getCellText (columnId, row), juce::dontSendNotification);
}

void LibraryTable::Cell::mouseDown (const juce::MouseEvent& event)
{
    if (event.mods.isPopupMenu())
        owner.showRowMenu (row);
    else
        leftButtonPressed (event);
}

void LibraryTable::Cell::leftButtonPressed (const juce::MouseEvent& event)
{
    // Selecting can scroll the table, which binds this cell to another row.
    const auto pressedRow = row;

    // Passing true treats the press as a release, so a plain click on one of several selected rows
    // leaves that one alone selected at once.
    owner.table.selectRowsBasedOnModifierKeys (pressedRow, event.mods, true);
    // The cell has taken the mouse event from the table, so the click is passed on by hand. It
    // comes after the selecting, with the row that was pressed.
    owner.cellClicked (pressedRow, columnId, event);
}

LibraryTable::EditableTextCustomComponent::EditableTextCustomComponent (LibraryTable& ownerToUse, int columnIdToUse)
    : Cell (ownerToUse, columnIdToUse)
{
    // Opens the editor on a double-click, not on a single one. The last argument keeps the typed
    // text when the focus is lost, instead of discarding it.
    setEditable (false, true, false);
    setColour (backgroundWhenEditingColourId, Palette::field);
    setColour (outlineWhenEditingColourId, Palette::indicator);

    // The arrow keys are the table's.
    setWantsKeyboardFocus (false);
}

void LibraryTable::EditableTextCustomComponent::textWasEdited()
{
    owner.setCellValue (columnId, row, getText());
}

LibraryTable::LibraryTable (const juce::String& title)
{
    setTitle (title);

    tableBackground.setColours (Palette::softOutline, Palette::outerOutline, Palette::page);
    addAndMakeVisible (tableBackground);

    table.setColour (juce::ListBox::outlineColourId, juce::Colours::transparentBlack);
    table.getViewport()->setScrollBarsShown (true, false);
    table.setAutoSizeMenuOptionShown (false);
    addAndMakeVisible (table);
}

LibraryTable::~LibraryTable()
{
    // The subclass is already gone here, while the table is destroyed after this body and must not
    // ask the model for anything more.
    table.setModel (nullptr);
}

void LibraryTable::resized()
{
    const auto panel = getLocalBounds().withTrimmedBottom (controlStrip::height);

    tableBackground.setBounds (panel);
    table.setBounds (panel.reduced (2).withTrimmedBottom (4));
}

std::unique_ptr<LibraryTable::Cell> LibraryTable::createCell (int columnId)
{
    return std::make_unique<EditableTextCustomComponent> (*this, columnId);
}

void LibraryTable::showRows (const std::function<bool (int)>& isSelected)
{
    // Setting the selection calls selectedRowsChanged(), which checks this flag. The old value
    // returns at the end of the scope.
    const juce::ScopedValueSetter silent (selectingProgrammatically, true);
    juce::SparseSet<int> selected;

    // Ranges exclude their end, so row 4 is added as 4 to 5.
    for (int row = 0; row < getNumRows(); ++row)
        if (isSelected (row))
            selected.addRange ({ row, row + 1 });

    // Not in the constructor, where the model cannot be asked yet.
    table.setModel (this);
    // The new row count must be known before the selection is set, since the table drops selected
    // rows beyond the count it knows.
    table.updateContent();
    table.setSelectedRows (selected);
    table.repaint();
}

void LibraryTable::scrollToSelection()
{
    // Before its first layout the table has no height, and so no visible part to scroll a row
    // into.
    if (const auto row = table.getSelectedRow(); row >= 0 && table.getHeight() > 0)
        table.scrollToEnsureRowIsOnscreen (row);
}

void LibraryTable::reveal (const juce::File& file)
{
    if (file.exists())
        platform::reveal (file);
}

bool LibraryTable::reportIfFailed (const juce::String& title, const juce::Result& result)
{
    if (result.failed())
        dialogs.report (title, result.getErrorMessage());

    return result.wasOk();
}

void LibraryTable::cellClicked (int row, int, const juce::MouseEvent& event)
{
    // A left press that a cell passes on does nothing here. The bound keeps a row number past the
    // end from reaching the menu, which looks up that row's item.
    if (event.mods.isPopupMenu() && row < getNumRows())
        showRowMenu (row);
}

void LibraryTable::paintRowBackground (juce::Graphics& g, int row, int, int height, bool isSelected)
{
    // Selection takes the place of the stripe. Otherwise rows 1, 3, 5 and so on are moved 3% of
    // the way from the background to the text colour.
    if (isSelected)
        g.fillAll (selectedRowColour);
    else if (row % 2 != 0)
        g.fillAll (findColour (juce::ListBox::backgroundColourId)
                       .interpolatedWith (findColour (juce::ListBox::textColourId), stripeStrength));

    // The cells draw no background, so the dividers under the header's show through them.
    const auto& header = table.getHeader();

    // Passing true counts visible columns alone, which is also how getColumnPosition() numbers
    // them.
    for (int index = 0; index < header.getNumColumns (true); ++index)
        ListLookAndFeel::drawColumnDivider (g, header.getColumnIdOfIndex (index, true),
                                            header.getColumnPosition (index).getRight(), 0.0f, (float) height);
}

juce::Component* LibraryTable::refreshComponentForCell (int row, int columnId, bool, juce::Component* existing)
{
    // The table owns its cells, and hands back only one that it got for the same column.
    auto* cell = existing != nullptr ? static_cast<Cell*> (existing) : createCell (columnId).release();
    // A reused cell may have shown another row or an old text, so it is bound on each refresh and
    // not just when it is created.
    cell->bind (row);
    return cell;
}

void LibraryTable::selectedRowsChanged (int)
{
    if (! selectingProgrammatically)
        userChangedSelection();
}
