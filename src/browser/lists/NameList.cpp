#include "browser/lists/NameList.h"

#include "browser/ControlStrip.h"

#include <ranges>

namespace
{
constexpr int nameColumnId = 1;
constexpr int buttonPitch = 50;
} // namespace

NameList::NameList (const juce::String& caption, const juce::String& itemKind)
    : LibraryTable (caption),
      addButton ("+", "Add a new " + itemKind),
      removeButton ("-", "Remove selected " + itemKind)
{
    // The only column fills the list, so it can be neither resized nor hidden.
    table.getHeader().addColumn (caption, nameColumnId, 152, 0, -1,
                                 juce::TableHeaderComponent::visible | juce::TableHeaderComponent::sortable);
    table.getHeader().setPopupMenuActive (false);

    addButton.onClick = [this] { juce::NullCheckedInvocation::invoke (onAdd); };
    removeButton.onClick = [this]
    {
        // The last question lies on top, so they are answered from the first row to the last.
        for (const auto selected = getSelectedNames(); const auto& name : selected | std::views::reverse)
            confirmDelete (name);
    };

    for (auto* button : { &addButton, &removeButton, &extraButton })
        addAndMakeVisible (button);
}

void NameList::resized()
{
    LibraryTable::resized();
    table.getHeader().setColumnWidth (nameColumnId, getWidth() - 2);

    auto x = (getWidth() - 2 * buttonPitch - controlStrip::buttonWidth) / 2;

    for (auto* button : { &addButton, &removeButton, &extraButton })
        button->setBounds (controlStrip::getButtonBounds (std::exchange (x, x + buttonPitch), getHeight()));
}

void NameList::showNames (const juce::StringArray& names, const juce::StringArray& selected)
{
    rows = names;

    if (const auto& header = table.getHeader(); header.getSortColumnId() == nameColumnId)
    {
        rows.sortNatural();

        if (! header.isSortedForwards())
            std::ranges::reverse (rows);
    }

    showRows ([&] (int row) { return selected.contains (rows[row]); });
}

juce::StringArray NameList::getSelectedNames() const
{
    juce::StringArray names;

    for (int row = 0; row < rows.size(); ++row)
        if (table.isRowSelected (row))
            names.add (rows[row]);

    return names;
}

void NameList::setCellValue (int, int row, const juce::String& text)
{
    const auto name = rows[row];

    // The cell goes back to the old name, until the new one has been stored.
    table.updateContent();

    if (text.trim() != name)
        rename (name, text.trim());
}

void NameList::showRowMenu (int row)
{
    dialogs.showMenu (createMenu (rows[row]));
}

void NameList::sortOrderChanged (int, bool)
{
    showNames (rows, getSelectedNames());
}
