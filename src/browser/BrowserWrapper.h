#pragma once

#include "browser/DraggerHandle.h"
#include "browser/dialogs/AddWindow.h"
#include "browser/dialogs/ImportWindow.h"
#include "browser/dialogs/SaveWindow.h"
#include "browser/lists/BankList.h"
#include "browser/lists/Browser.h"
#include "browser/lists/CategoryList.h"
#include "widgets/ConfirmOverlay.h"

/** The BROWSER page: banks, categories and presets side by side, and the dialogs that open over them.

    Sends a change message when it is enlarged or shrunk, and when the processor's current preset or the files
    of the library have changed through it. Message thread only.
*/
class BrowserWrapper final : public juce::Component, public juce::ChangeBroadcaster
{
public:
    explicit BrowserWrapper (Vyrmoth2AudioProcessor&);

    /** Places the page. While it is enlarged it reaches further up than the given bounds. */
    void setBoundsWithEnlarge (juce::Rectangle<int> bounds, bool enlarge);

    void setListWidths (int bankWidth, int categoryWidth);

    /** Starts afresh from the settings, after the banks folder or the way to search it has changed. */
    void rebuild();

    /** Rescans, and selects the processor's bank, categories and preset. Loads nothing. */
    void syncSelection();

    /** Shows the save form in place of the preset table, or the table again. */
    void toggleSaveWindow();

    /** The one way to delete a preset, from the table or elsewhere. It goes to the trash with the responses given;
        if it was the current preset, the processor goes back to "Init". A failure is reported.
    */
    void deletePreset (const juce::File& preset, const juce::Array<juce::File>& responses = {});

    /** Where the preset table begins, in the parent's coordinates. */
    int getTableX() const { return getX() + presetTable.getX(); }

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    // Selection and dialogs: BrowserWrapper.cpp
    void connectLists();
    void connectDialogs();
    void showBank();
    void selectBank (const juce::String& name);
    void selectCategories (const juce::String& selection);
    void selectCurrentPreset();
    void showSaveWindow (bool shouldShow);
    void showNewBank (const juce::String& name);
    void createBank (const juce::String& name);
    void importBank (const ImportWindow::Request&);

    // BrowserLayout.cpp
    void connectLayoutControls();
    void applyEnlargement();
    void resizeLists (int bankWidth, int categoryWidth);
    void storeListWidths();

    // What the processor is told: BrowserLoading.cpp
    void connectPresetTable();
    void pickPreset (const library::Preset&);
    void answerLoadQuestion (const library::Preset&, ConfirmOverlay::Result);
    void loadPreset (const library::Preset&);
    void loadIR (int slot, const juce::File&);
    void followEdit (const juce::Array<juce::File>& presets, const library::AttributeEdit&);
    void followRename (const juce::File& from, const juce::File& to);
    void followBankMove (const juce::File& from, const juce::File& to);
    juce::File getCurrentPreset() const;

    Vyrmoth2AudioProcessor& processor;
    juce::File banksFolder;
    juce::String shownBank;

    juce::Rectangle<int> normalBounds;
    int bankListWidth = 156, categoryListWidth = 154;

    BankList bankList;
    CategoryList categoryList;
    Browser presetTable;
    DraggerHandle bankHandle { "Bank list width", 158 }, categoryHandle { "Category list width", 320 };
    juce::TextButton enlargeToggle { "browserSize_icon", "Enlarge/Shrink Browser" };

    SaveWindow saveWindow { processor };
    AddWindow bankNameDialog { AddWindow::Kind::bank }, categoryNameDialog { AddWindow::Kind::category };
    ImportWindow importDialog;
    std::unique_ptr<ConfirmOverlay> loadQuestion;
    Dialogs dialogs { *this };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BrowserWrapper)
};
