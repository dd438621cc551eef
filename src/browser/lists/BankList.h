#pragma once

#include "browser/lists/NameList.h"

/** Lists the banks, and lets the user select, rename, reveal and delete one. */
class BankList final : public NameList
{
public:
    BankList();

    void setBanksPath (const juce::File&);

    /** Lists the folders afresh. */
    void rebuild();

    /** Selects a bank silently, or none if there is no such bank. */
    void selectBank (const juce::String& name);

    /** The user has selected, renamed or deleted a bank; with the name of the selected one, which may be gone. */
    std::function<void (const juce::String&)> onBankSelected;

    /** A bank's folder has been renamed. onBankSelected follows. */
    std::function<void (const juce::File& from, const juce::File& to)> onFolderMoved;

    std::function<void()> onImport;

private:
    void userChangedSelection() override;
    juce::PopupMenu createMenu (const juce::String& name) override;
    void rename (const juce::String& name, const juce::String& newName) override;
    void confirmDelete (const juce::String& name) override;

    void moveBank (const juce::File& from, const juce::File& to);
    void deleteBank (const juce::File&);

    juce::File banksFolder;
    juce::StringArray bankNames;
    juce::String selectedBankName;
};
