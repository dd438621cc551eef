#pragma once

#include "browser/lists/NameList.h"

/** Lists the categories of one bank, and lets the user select any number of them, and add, rename, delete and order
    them. None of this changes a preset.
*/
class CategoryList final : public NameList
{
public:
    CategoryList();

    /** Reads the bank's categories, and selects none. */
    void setBank (const juce::File& bankFolder);

    /** Silently selects every category whose name occurs in the text, in any letter case. */
    void selectCategories (const juce::String& text);

    void addCategory (const juce::String& name);

    /** In the order of the bank's file. */
    const juce::StringArray& getCategoryNames() const noexcept { return categoryNames; }

    /** The user has changed the selection or the categories; with the selected names in row order, joined by "|". */
    std::function<void (const juce::String&)> onChange;

private:
    void userChangedSelection() override;
    juce::PopupMenu createMenu (const juce::String& name) override;
    void rename (const juce::String& name, const juce::String& newName) override;
    void confirmDelete (const juce::String& name) override;

    /** Applies a change to the list as the file holds it now, so that another instance's changes are kept.
        If it could be stored, the categories among `toSelect` are selected and the owner is told.
    */
    void edit (const juce::String& problemTitle, const std::function<void (juce::StringArray&)>& change,
               const juce::StringArray& toSelect);

    juce::File bankFolder;
    juce::StringArray categoryNames;
};
