#pragma once

#include "browser/TextField.h"
#include "widgets/Dialogs.h"
#include "widgets/VortanBox.h"

class Vyrmoth2AudioProcessor;

/** The form that saves the processor's state as a preset. Only once the file is written does the processor take its
    path, bank and attributes. The options keep their states from one opening to the next. Message thread only.
*/
class SaveWindow final : public juce::Component
{
public:
    explicit SaveWindow (Vyrmoth2AudioProcessor&);

    /** Fills the form from the processor, and from the banks in this folder. */
    void fill (const juce::File& banksFolder);

    /** Shows a bank, which need not exist yet, and offers its categories. */
    void setBank (const juce::String& name);

    /** Takes the name from a preset's path. For "Init" it goes back to the last name so taken. */
    void setPresetPath (const juce::String& path);

    std::function<void()> onSaved;

    /** The form is done with, and the owner is to hide it. */
    std::function<void()> onClose;

    void paintOverChildren (juce::Graphics&) override;
    void resized() override;

private:
    void showIRPaths();
    void bankChanged();
    void loadBankCategories (const juce::String& preferredCategory);
    void refreshCopyOption();
    juce::File getBankFolder() const;

    void savePreset();
    void commitSave (const juce::File&, const juce::String& bank);

    Vyrmoth2AudioProcessor& processor;
    juce::File banksFolder;
    juce::String presetName;
    std::array<juce::String, 2> irPaths;

    vortan::RoundedBox background { vortan::RoundedBox::Style::page };
    TextField nameField, tagsField, authorField;
    vortan::RoundedBox categoryFrame, bankFrame;
    vortan::VortanBox categoryBox, bankBox;
    std::array<TextField, 2> irPathFields;
    juce::ToggleButton copySamples { "Copy samples to Bank folder" };
    juce::ToggleButton returnToBrowser { "Return to browser after saving" };
    juce::ToggleButton dontAsk { "Don't ask before overwriting" };
    juce::TextButton saveButton { "SAVE" }, cancelButton { "CANCEL" };
    Dialogs dialogs { *this };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SaveWindow)
};
