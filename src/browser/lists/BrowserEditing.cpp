/*
 * Carries out what the user asks for in a cell or a menu: renaming a preset, writing its
 * attributes, and confirming deletions and batch edits. Edits to one preset and batches from the
 * two threads meet in finishEdit(), which tells the owner, reports a failure and rescans. Menu
 * items and questions are answered later, when row numbers may have changed, so their callbacks
 * hold copies of files and values.
 */
#include "browser/lists/Browser.h"
#include "browser/lists/PresetColumns.h"
#include "core/Platform.h"
#include "core/SafeWrite.h"

namespace
{
using juce::File;
using juce::NullCheckedInvocation;
using juce::PopupMenu;
using juce::String;

constexpr auto deleteTitle = "Delete Preset";
constexpr auto setAuthorTitle = "Set Author for all";

String nameSlot (int slot)
{
    return "IR " + String (slot + 1);
}
} // namespace

void Browser::setCellValue (int columnId, int row, const String& text)
{
    // A copy, because both branches end in a rescan that replaces the rows.
    const auto preset = getPreset (row).file;

    if (columnId == presetColumns::name)
        renamePreset (preset, text);
    else
        writePresetAttribute (preset, { columnId == presetColumns::tags ? presetFormat::tags : presetFormat::author,
                                        safewrite::asWrittenInXml (text) });
}

void Browser::showCellMenu (int columnId, int row)
{
    PopupMenu menu;

    // The helper itself runs while the menu is being built and may use references. The callback
    // inside it runs later, so it copies the file and the edit.
    const auto offer = [&] (const String& text, const library::AttributeEdit& edit)
    {
        menu.addItem (text, true, text == getCellText (columnId, row),
                      [this, preset = getPreset (row).file, edit] { writePresetAttribute (preset, edit); });
    };

    if (columnId == presetColumns::category)
    {
        for (const auto& name : categoryNames)
            offer (name, { presetFormat::category, name });
    }
    else
    {
        offer ("Reset", { presetFormat::rating, "0" });
        menu.addSeparator();

        for (int rating = 1; rating <= presetColumns::highestRating; ++rating)
            offer (presetColumns::getStars (rating), { presetFormat::rating, String (rating) });
    }

    // Without category names there is nothing to offer, and no menu opens.
    if (menu.getNumItems() > 0)
        dialogs.showMenu (std::move (menu));
}

void Browser::showRowMenu (int row)
{
    const auto& preset = getPreset (row);
    // The author of the clicked preset is the one offered to the others. This reference ends with
    // the rows, but the menu callback below captures a copy of the string.
    const auto& author = preset.header.attributes.author;
    PopupMenu menu, showMenu, deleteMenu, attributesMenu;

    addLoadItems (menu, preset);

    showMenu.addItem ("Show Preset in Folder", [file = preset.file] { reveal (file); });

    for (const auto slot : { 0, 1 })
        if (const auto file = preset.findIR (slot); file != File())
            showMenu.addItem ("Show " + nameSlot (slot) + " in Folder", [file] { reveal (file); });

    deleteMenu.addItem (deleteTitle, [this, preset] { confirmDeletePreset (preset, false); });
    deleteMenu.addItem ("Delete Preset + IRs", [this, preset] { confirmDeletePreset (preset, true); });

    attributesMenu.addItem ("Reset all Ratings", [this] { confirmResetRatings(); });
    attributesMenu.addItem (setAuthorTitle, [this, author] { confirmSetAuthorForAll (author); });

    menu.addSubMenu ("Show", showMenu);
    menu.addSeparator();
    menu.addSubMenu ("Delete", deleteMenu);
    menu.addSeparator();
    menu.addSubMenu ("Attributes", attributesMenu);
    dialogs.showMenu (std::move (menu));
}

void Browser::addLoadItems (PopupMenu& menu, const library::Preset& preset)
{
    // The source is numbered just when a second response exists. With both, the menu offers "Load
    // IR 1 in IR 1" up to "Load IR 2 in IR 2"; with the first alone, "Load IR in IR 1" and "Load
    // IR in IR 2". The slot handed to onLoadIR counts from 0.
    const auto hasSecond = preset.findIR (1) != File();

    for (const auto source : { 0, 1 })
    {
        const auto file = preset.findIR (source);

        if (file == File())
            continue;

        for (const auto slot : { 0, 1 })
            menu.addItem ("Load " + (hasSecond ? nameSlot (source) : "IR") + " in " + nameSlot (slot),
                          [this, slot, file] { NullCheckedInvocation::invoke (onLoadIR, slot, file); });

        menu.addSeparator();
    }
}

void Browser::renamePreset (const File& preset, const String& newName)
{
    if (const auto renamed = library::renamePreset (preset, newName);
        reportIfFailed ("Problem renaming Preset", renamed.result))
    {
        // The selection follows the file to its new name before the rescan, which would otherwise
        // find no row for it.
        if (selectedPreset == preset)
            selectedPreset = renamed.file;

        NullCheckedInvocation::invoke (onPresetRenamed, preset, renamed.file);
    }

    // Also after a failure, so that the cell shows the stored name again and not the typed one.
    scanBank();
}

void Browser::writePresetAttribute (const File& preset, const library::AttributeEdit& edit)
{
    // One edit is treated as a batch of one, so that it can share finishEdit(). If the write
    // fails, the list of edited presets stays empty.
    library::BatchOutcome outcome { .result = library::writePresetAttribute (preset, edit) };

    if (outcome.result.wasOk())
        outcome.edited.add (preset);

    finishEdit (edit, outcome);
}

void Browser::confirmResetRatings()
{
    confirmBatch (resetRatingsThread, "Reset Ratings", "Are you sure you want to reset all ratings?",
                  { presetFormat::rating, {} });
}

void Browser::confirmSetAuthorForAll (const String& author)
{
    confirmBatch (setAuthorThread, setAuthorTitle,
                  "Are you sure you want to set " + author + " as author for all presets?",
                  { presetFormat::author, author });
}

void Browser::confirmBatch (VyrBrowserThread& thread, const String& title, const String& question,
                            const library::AttributeEdit& edit)
{
    // Taken when the question opens: a search or category filter narrows the batch, and a rescan
    // before the answer does not change it. The thread is captured by reference because it is a
    // member of this object.
    juce::Array<File> listed;

    for (const auto& preset : rows)
        listed.add (preset.file);

    dialogs.ask (title, question, [&thread, listed, edit] { thread.start (listed, edit); });
}

void Browser::finishEdit (const library::AttributeEdit& edit, const library::BatchOutcome& outcome)
{
    NullCheckedInvocation::invoke (onPresetsEdited, outcome.edited, edit);
    reportIfFailed ("Problem editing Preset", outcome.result);
    // An edited value can change a preset's place in the sort order, or whether the filter still
    // lists it.
    scanBank();
}

void Browser::confirmDeletePreset (const library::Preset& preset, bool withIRs)
{
    // Without the IRs both lists are empty, so no heading is added and the question ends after the
    // preset's name. If the responses all lie elsewhere, the question also ends in a plain "?",
    // but the second list names what stays.
    const auto responses = withIRs ? library::findResponses (preset, bankFolder) : library::PresetResponses();
    auto question = "Are you sure you want to delete \"" + preset.name + "\""
                    + (responses.inBank.isEmpty() ? "?" : " and its IRs?");

    const auto list = [&question] (const String& heading, const juce::Array<File>& files, const auto& describe)
    {
        if (! files.isEmpty())
            question << "\n\n" << heading;

        for (const auto& file : files)
            question << "\n" << describe (file);
    };

    // The bank and the files in it go through the same conversion, so that the relative paths are
    // taken between paths of the same form.
    const auto bank = platform::getRealPath (bankFolder);
    list ("These go to the trash with it:", responses.inBank,
          [&] (const File& file) { return platform::getRealPath (file).getRelativePathFrom (bank); });
    list ("These are not in the Bank, and stay where they are:", responses.elsewhere,
          [] (const File& file) { return file.getFullPathName(); });

    // The callback keeps the very list that the question showed, so the owner is handed what the
    // user agreed to. Responses outside the bank are not passed on.
    dialogs.ask (deleteTitle, question,
                 [this, file = preset.file, inBank = responses.inBank]
                 { NullCheckedInvocation::invoke (onDeletePreset, file, inBank); });
}
