#pragma once

#include "browser/lists/LibraryTable.h"

/** One column of names that can be edited in place and sorted by the header, above three buttons. */
class NameList : public LibraryTable
{
public:
    void resized() override;

    /** The "+" button has been clicked: the owner asks for the name. */
    std::function<void()> onAdd;

protected:
    /** @param itemKind  What the tooltips call a row. */
    NameList (const juce::String& caption, const juce::String& itemKind);

    virtual void rename (const juce::String& name, const juce::String& newName) = 0;
    virtual void confirmDelete (const juce::String& name) = 0;
    virtual juce::PopupMenu createMenu (const juce::String& name) = 0;

    /** Shows these names, in this order unless the header sorts them, and selects those that are among `selected`. */
    void showNames (const juce::StringArray& names, const juce::StringArray& selected);

    /** In row order. */
    juce::StringArray getSelectedNames() const;

    /** The one at the right, whose purpose is up to the list. */
    juce::TextButton extraButton;

private:
    int getNumRows() override { return rows.size(); }
    juce::String getCellText (int, int row) const override { return rows[row]; }
    void setCellValue (int, int row, const juce::String& text) override;
    void showRowMenu (int row) override;
    void sortOrderChanged (int, bool) override;

    juce::TextButton addButton, removeButton;
    juce::StringArray rows;
};
