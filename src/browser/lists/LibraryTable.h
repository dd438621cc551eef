#pragma once

#include "widgets/Dialogs.h"
#include "widgets/RoundedBox.h"
#include "widgets/VortanTableListBox.h"

/** What the bank list, the category list and the preset table share: a striped table on a panel, above a strip
    for controls.

    A row number is good only until the next rescan. Whatever waits for a menu or a question therefore keeps the item
    that the row showed. Message thread only.
*/
class LibraryTable : public juce::Component, protected juce::TableListBoxModel
{
public:
    void scrollToSelection();

    void resized() override;

protected:
    /** Shows a cell's text. The right button opens the row's menu, without selecting the row. */
    class Cell : public juce::Label
    {
    public:
        Cell (LibraryTable& owner, int columnId);

        /** Abandons an edit that is under way, as the row may now show another item. */
        void bind (int row);

        void mouseDown (const juce::MouseEvent&) override;

    protected:
        /** By default the left button selects the row. */
        virtual void leftButtonPressed (const juce::MouseEvent&);

        LibraryTable& owner;
        const int columnId;
        int row = 0;
    };

    /** A cell that is edited in place after a double-click. */
    class EditableTextCustomComponent final : public Cell
    {
    public:
        EditableTextCustomComponent (LibraryTable& owner, int columnId);

    private:
        void textWasEdited() override;
    };

    explicit LibraryTable (const juce::String& title);
    ~LibraryTable() override;

    virtual juce::String getCellText (int columnId, int row) const = 0;
    virtual void setCellValue (int columnId, int row, const juce::String& text) = 0;
    virtual void showRowMenu (int row) = 0;
    virtual std::unique_ptr<Cell> createCell (int columnId);

    /** Not called for what showRows() does to the selection. */
    virtual void userChangedSelection() = 0;

    /** Brings the table up to date with the model, and selects the rows for which the function is true. */
    void showRows (const std::function<bool (int row)>& isSelected);

    /** Shows a file or folder in the file manager, if it still exists. */
    static void reveal (const juce::File&);

    /** Shows a failure's message in a box. Returns whether the result was a success. */
    bool reportIfFailed (const juce::String& title, const juce::Result&);

    void cellClicked (int row, int columnId, const juce::MouseEvent&) override;

    VortanTableListBox table;
    Dialogs dialogs { *this };

private:
    void paintRowBackground (juce::Graphics&, int row, int width, int height, bool isSelected) final;
    void paintCell (juce::Graphics&, int, int, int, int, bool) final {}
    juce::Component* refreshComponentForCell (int row, int columnId, bool isSelected, juce::Component* existing) final;
    void selectedRowsChanged (int) final;

    vortan::RoundedBox tableBackground { vortan::RoundedBox::Style::page };
    bool selectingProgrammatically = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LibraryTable)
};
