/*
 * Shows the banks folder as a list and turns the user's actions into changes on disk. The
 * selection is remembered by name, so it survives each rebuild. Renaming and deleting go through
 * dialogs whose callbacks do the work later, then list the folders afresh and tell the owner.
 * Selecting by code stays silent, while a selection by the user is reported.
 */
#include "browser/lists/BankList.h"

#include "browser/library/Banks.h"
#include "browser/library/LibraryFiles.h"

namespace
{
using juce::File;
using juce::NullCheckedInvocation;
using juce::String;

constexpr auto deleteTitle = "Delete Bank";
constexpr auto deleteProblem = "Problem deleting Bank";
constexpr auto renameProblem = "Problem renaming Bank";
} // namespace

BankList::BankList() : NameList ("Banks", "Bank")
{
    extraButton.setButtonText ("import_icon");
    extraButton.setTooltip ("Import a Bank");
    // The callback is looked up at the click, so it can be set after construction.
    extraButton.onClick = [this] { NullCheckedInvocation::invoke (onImport); };
}

void BankList::setBanksPath (const File& folder)
{
    banksFolder = folder;
    rebuild();
}

void BankList::rebuild()
{
    bankNames = library::listBanks (banksFolder);
    selectBank (selectedBankName);
}

void BankList::selectBank (const String& name)
{
    // The name is kept even if no such bank is listed, and a later rebuild selects the bank if it
    // has appeared.
    selectedBankName = name;
    showNames (bankNames, { library::findListedName (bankNames, name) });
    scrollToSelection();
}

void BankList::userChangedSelection()
{
    // An empty selection is ignored, and the last selected bank stays remembered.
    if (const auto selected = getSelectedNames(); ! selected.isEmpty())
    {
        selectedBankName = selected[0];
        NullCheckedInvocation::invoke (onBankSelected, selected[0]);
    }
}

juce::PopupMenu BankList::createMenu (const String& name)
{
    juce::PopupMenu menu;
    menu.addItem ("Show in Folder", [folder = library::getChild (banksFolder, name)] { reveal (folder); });
    menu.addSeparator();
    // The name is copied, since the menu item runs after this function has returned.
    menu.addItem (deleteTitle, [this, name] { confirmDelete (name); });
    return menu;
}

void BankList::rename (const String& name, const String& newName)
{
    // A bad name is refused before the user is asked. The folders can still change while the
    // dialog is open, so library::move tests the target again.
    if (! reportIfFailed (renameProblem, library::checkNewBankName (banksFolder, newName)))
        return;

    const auto from = library::getChild (banksFolder, name);
    const auto to = library::getChild (banksFolder, newName);

    dialogs.ask ("Do you want to rename this Bank?",
                 "The Bank \n" + from.getFullPathName().quoted() + "\nwill be renamed and moved to:\n"
                     + to.getFullPathName().quoted() + "\n\nDo you wish to continue?",
                 [this, from, to] { moveBank (from, to); });
}

void BankList::moveBank (const File& from, const File& to)
{
    if (! reportIfFailed (renameProblem, library::move (from, to)))
    {
        rebuild();
        return;
    }

    // Set before the rebuild, which then selects the bank under its new name. The renamed bank
    // becomes the selected one even if another was before.
    selectedBankName = to.getFileName();
    rebuild();
    // The move is announced first, so that the owner can adapt its paths before it handles the
    // selection.
    NullCheckedInvocation::invoke (onFolderMoved, from, to);
    NullCheckedInvocation::invoke (onBankSelected, to.getFileName());
}

void BankList::confirmDelete (const String& name)
{
    // The folder is fixed before the first question, so a change of the banks path while a dialog
    // is open cannot redirect the deletion.
    const auto askAgain = [this, name, folder = library::getChild (banksFolder, name)]
    {
        dialogs.ask (deleteTitle, "Are you REALLY sure you want to move " + name + " into the trash bin?",
                     [this, folder] { deleteBank (folder); });
    };

    dialogs.ask (deleteTitle,
                 "Are you sure you want to delete " + name
                     + "?\n\nThis action will move the entire folder into the trash bin!",
                 askAgain);
}

void BankList::deleteBank (const File& folder)
{
    // On failure the list and the selection stay as they are. A folder that had already gone
    // counts as deleted, and the list is refreshed.
    if (! library::trash (folder))
    {
        dialogs.report (deleteProblem, deleteProblem);
        return;
    }

    rebuild();
    // A copy is passed because the callback takes a reference: if it selects another bank, its own
    // argument would otherwise change under it.
    NullCheckedInvocation::invoke (onBankSelected, String (selectedBankName));
}
