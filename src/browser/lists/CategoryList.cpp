/*
 * Keeps a bank's category list in step with its file and tells the owner which names are selected.
 * Adding, renaming, deleting and ordering each pass a small change to edit(), which reads the
 * file, applies the change, writes it and reads it back. showNames() is silent, so a path that
 * must inform the owner calls userChangedSelection() afterwards.
 */
#include "browser/lists/CategoryList.h"

#include "browser/library/Categories.h"
#include "processor/state/PresetFormat.h"

namespace
{
using juce::String;
using juce::StringArray;

constexpr auto deleteTitle = "Delete Category";
constexpr auto createProblem = "Problem creating Category";
} // namespace

CategoryList::CategoryList() : NameList ("Categories", "Category")
{
    table.setMultipleSelectionEnabled (true);

    extraButton.setButtonText ("deselect_icon");
    extraButton.setTooltip ("Deselect All");
    extraButton.onClick = [this]
    {
        // The owner is told even if no row was selected: a preset may have brought a category that is not listed.
        showNames (categoryNames, {});
        userChangedSelection();
    };
}

void CategoryList::setBank (const juce::File& folder)
{
    bankFolder = folder;
    categoryNames = library::readCategories (bankFolder);
    showNames (categoryNames, {});
}

void CategoryList::selectCategories (const String& text)
{
    auto selected = categoryNames;
    // A substring test: the text "High Gain" selects "High Gain" and also "Gain". Empty text
    // leaves no category selected.
    selected.strings.removeIf ([&] (const String& name) { return ! text.containsIgnoreCase (name); });

    showNames (categoryNames, selected);
    scrollToSelection();
}

void CategoryList::addCategory (const String& name)
{
    // Letter case is ignored, so "lead" is refused where "Lead" exists.
    if (categoryNames.contains (name, true))
        dialogs.report (createProblem, "Another Category with the same name already exists!");
    else
        edit (
            createProblem, [&] (StringArray& names) { names.add (name); }, getSelectedNames());
}

void CategoryList::userChangedSelection()
{
    juce::NullCheckedInvocation::invoke (onChange, getSelectedNames().joinIntoString (presetFormat::listSeparator));
}

juce::PopupMenu CategoryList::createMenu (const String& name)
{
    juce::PopupMenu menu;
    // This changes the order stored in the file, whereas a click on the header sorts just the rows
    // on show.
    menu.addItem ("Order By Name",
                  [this] { edit ("Problem ordering Categories", &StringArray::sortNatural, getSelectedNames()); });
    menu.addSeparator();
    menu.addItem (deleteTitle, [this, name] { confirmDelete (name); });
    return menu;
}

void CategoryList::rename (const String& name, const String& newName)
{
    // The name is replaced where it stands, so the order is kept, and the renamed category becomes
    // the whole selection.
    edit ("Problem renaming Category", [&] (StringArray& names) { std::ranges::replace (names, name, newName); },
          { newName });
}

void CategoryList::confirmDelete (const String& name)
{
    // Runs when the question is answered, and takes the selection of that moment. The deleted name
    // may still be in it, but edit() selects nothing that the file no longer holds.
    const auto remove = [this, name, folderAskedAbout = bankFolder]
    {
        // A category of the same name in another bank is not the one that was named.
        if (bankFolder == folderAskedAbout)
            edit (
                "Problem deleting Category", [&] (StringArray& names) { names.removeString (name); },
                getSelectedNames());
    };

    dialogs.ask (deleteTitle, "Are you sure you want to delete " + name + "?", remove);
}

void CategoryList::edit (const String& problemTitle, const std::function<void (StringArray&)>& change,
                         const StringArray& toSelect)
{
    auto names = library::readCategories (bankFolder);
    change (names);

    // After a failed write the rows and the selection stay as they were, and the owner is not
    // told.
    if (! reportIfFailed (problemTitle, library::writeCategories (bankFolder, names)))
        return;

    categoryNames = library::readCategories (bankFolder);

    auto selected = categoryNames;
    selected.strings.removeIf ([&] (const String& name) { return ! toSelect.contains (name, true); });

    showNames (categoryNames, selected);
    userChangedSelection();
}
