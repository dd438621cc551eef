/*
 * Builds the options menu at each showing and carries out what its items ask. The items capture
 * this object and the values they need, and run later, when the user picks one. They pass requests
 * on to the processor, the editor, the web pages or the owner's callbacks. The switches also write
 * the maker's settings through storeMakerSwitch, and loading a response goes through a file
 * chooser first.
 */
#include "editor/header/OptionsMenu.h"

#include "core/Paths.h"
#include "editor/Vyrmoth2ProcessorEditor.h"
#include "processor/Vyrmoth2AudioProcessor.h"
#include "processor/loading/ResponseChoice.h"
#include "services/BuildSettings.h"
#include "services/GlobalSettings.h"

namespace
{
using buildSettings::WebPage;

constexpr bool enabled = true, unticked = false;
constexpr auto chooserExtensions = "wav;aif;aiff";

void addWebPage (juce::PopupMenu& menu, const juce::String& text, WebPage page)
{
    menu.addItem (text, buildSettings::hasAddress (page), unticked, [page] { buildSettings::open (page); });
}
} // namespace

OptionsMenu::OptionsMenu (Vyrmoth2AudioProcessor& owner, Vyrmoth2ProcessorEditor& editorToZoom, juce::Component& window)
    : processor (owner), editor (editorToZoom), dialogs (window)
{}

void OptionsMenu::show (juce::Component& button, bool withLoadItems)
{
    dialogs.showMenu (buildOptionsMenu (withLoadItems), Dialogs::menuBelow (button));
}

juce::PopupMenu OptionsMenu::buildOptionsMenu (bool withLoadItems)
{
    juce::PopupMenu menu;

    if (withLoadItems)
        addLoadItems (menu);

    menu.addSubMenu ("State", buildStateMenu());
    menu.addSubMenu ("Snapshots", buildSnapshotsMenu());
    menu.addSeparator();
    addSwitches (menu);
    menu.addSubMenu ("Zoom", buildZoomMenu());
    menu.addSeparator();
    addWebPage (menu, "Manual", WebPage::manual);
    addWebPage (menu, "Support", WebPage::support);
    menu.addItem ("About", onAbout);
    return menu;
}

void OptionsMenu::addLoadItems (juce::PopupMenu& menu)
{
    // Slots count from 0 in the code but from 1 in the menu, so "Load IR 1" fills slot 0.
    for (int slot = 0; slot < numSlots; ++slot)
        menu.addItem ("Load IR " + juce::String (slot + 1), [this, slot] { openLoadChooser (slot); });

    menu.addSeparator();

    for (int slot = 0; slot < numSlots; ++slot)
        menu.addItem ("Unload IR " + juce::String (slot + 1), [this, slot] { processor.clearIRFile (slot); });

    menu.addSeparator();
}

void OptionsMenu::addSwitches (juce::PopupMenu& menu)
{
    // The ticks for notices and GPU drawing come from this store, with on and off as their
    // defaults, while the left-handed mouse is read from the processor's settings.
    GlobalSettings store;
    const auto notices = store.getMakerBool (makerKeys::notifications, true);
    const auto leftHanded = processor.settings.leftHandedMouse;
    const auto accelerated = store.getMakerBool (makerKeys::accelerateGui, false);

    // Makes the action of a switch that the processor also holds in memory. The new value is the
    // opposite of what the tick showed: an item shown as on sets false, whatever the setting has
    // become since. The setting changes before onSettingsChanged runs, so that the listener sees
    // the new value.
    const auto toggle = [this] (bool& setting, const char* key, bool wasOn)
    {
        // The setting is captured by reference to reach the processor's own flag. A copy would
        // change only the action's private value.
        return [this, &setting, key, wasOn]
        {
            setting = ! wasOn;
            storeMakerSwitch (key, setting);
            onSettingsChanged();
        };
    };

    // This switch has no flag among the processor's settings here, so it is just stored, and
    // onSettingsChanged is not called.
    menu.addItem ("Show Notifications", enabled, notices,
                  [this, notices] { storeMakerSwitch (makerKeys::notifications, ! notices); });
    menu.addItem ("Left-Handed Mouse", enabled, leftHanded,
                  toggle (processor.settings.leftHandedMouse, makerKeys::leftHandedMouse, leftHanded));
    menu.addSeparator();
    menu.addItem ("GPU Drawing", enabled, accelerated,
                  toggle (processor.settings.accelerateGui, makerKeys::accelerateGui, accelerated));
}

juce::PopupMenu OptionsMenu::buildStateMenu()
{
    juce::PopupMenu menu;
    menu.addItem ("Copy", [this] { processor.copyStateToClipboard(); });
    menu.addItem ("Paste", [this] { processor.pasteStateFromClipboard(); });
    return menu;
}

juce::PopupMenu OptionsMenu::buildSnapshotsMenu()
{
    juce::PopupMenu store, recall, menu;

    for (int index = 0; index < Vyrmoth2AudioProcessor::numSnapshots; ++index)
    {
        store.addItem (juce::String (index + 1), [this, index] { processor.storeSnapshot (index); });
        recall.addItem (juce::String (index + 1), [this, index] { processor.recallSnapshot (index); });
    }

    menu.addSubMenu ("Store", store);
    menu.addSubMenu ("Recall", recall);
    return menu;
}

juce::PopupMenu OptionsMenu::buildZoomMenu()
{
    const auto current = processor.settings.uiScale;
    // Scales from 0.99 to 1.01 count as 100 %, which absorbs small rounding errors. Beyond that,
    // the side decides: 0.75 ticks 75 %, and 1.05 ticks 125 %.
    const auto nearest = current < 0.99 ? 75 : (current > 1.01 ? 125 : 100);
    juce::PopupMenu menu;

    // Dividing by a double keeps the fraction: 75 becomes 0.75, where whole numbers would give 0.
    for (const auto percent : { 75, 100, 125 })
        menu.addItem (juce::String (percent) + " %", enabled, percent == nearest,
                      [this, percent] { editor.zoomTo (percent / 100.0); });

    return menu;
}

void OptionsMenu::openLoadChooser (int slot)
{
    // For either slot the chooser starts in the folder of the first slot's file. If that resolves
    // to no file, the start is left empty.
    const auto firstSlotFile = paths::resolve (processor.requestedIrPath[0].load());

    dialogs.chooseFile ({ .title = "Load Impulse Response in Slot " + juce::String (slot + 1),
                          .start = firstSlotFile == juce::File() ? juce::File() : firstSlotFile.getParentDirectory(),
                          .patterns = paths::getChooserPatterns (chooserExtensions) },
                        [this, slot] (const juce::File& file)
                        {
                            // A file that fails the check goes no further, so the slot keeps what
                            // it had.
                            if (isLoadableOrSayWhy (file, dialogs))
                                processor.setIRFile (slot, file.getFullPathName());
                        });
}

void OptionsMenu::storeMakerSwitch (const char* key, bool isOn)
{
    // A new store reads the file afresh, so what other instances have saved is kept.
    GlobalSettings store;
    store.setMakerInt (key, isOn ? 1 : 0);

    // A failed save is reported but not rolled back: a flag that the caller has already changed in
    // the processor's settings keeps its new value.
    if (! store.saveMakerSettings())
        dialogs.report ("Problem saving Settings", "The settings file could not be written.");
}
