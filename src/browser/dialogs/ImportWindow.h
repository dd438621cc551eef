#pragma once

#include "browser/dialogs/CardDialog.h"
#include "widgets/Dialogs.h"

/** Asks for a folder of responses and the name of the bank to make of it. Its owner does the import. */
class ImportWindow final : public CardDialog, private juce::Timer
{
public:
    struct Request
    {
        juce::File sourceFolder;
        juce::String bankName;
        bool importSamples = true;
        bool checkTrueStereo = true;
    };

    ImportWindow();

    /** Opens with the last source, no name and both options on. The chooser starts at `banksFolder` by default. */
    void show (const juce::File& banksFolder);

    /** The dialog says that it is importing until this returns, and then closes. */
    std::function<void (const Request&)> onImport;

    void paint (juce::Graphics&) override;

private:
    void confirm() override;
    void timerCallback() override;
    void browse();
    juce::File getSourceFolder() const;

    juce::File defaultFolder;
    TextField sourceField, nameField;
    juce::TextButton browseButton { ". . ." };
    juce::ToggleButton importSamples { "Import Samples" }, checkTrueStereo { "Check True Stereo" };
    Dialogs dialogs { *this };
};
