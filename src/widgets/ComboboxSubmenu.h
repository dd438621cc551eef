#pragma once

#include "widgets/Dialogs.h"
#include "widgets/PresetTree.h"

namespace vortan
{
/** The header's preset selector. It shows the current preset's name, and opens a menu of the presets under a root
    folder, with a submenu for each sub-folder.

    It sends a change message when the user picks a preset or steps to one. The folders are read whenever they are
    needed, so nobody has to tell it of new or deleted files.
*/
class ComboboxSubmenu : public juce::Component, public juce::SettableTooltipClient, public juce::ChangeBroadcaster
{
public:
    ComboboxSubmenu();

    void setRootFolder (const juce::File&);

    /** Sub-folders with exactly these names are left out. */
    void setExcludedFolders (const juce::StringArray& names);

    /** Leaves out the sub-folders that hold no preset of their own. */
    void setSkipFoldersWithoutPresets();

    /** Shows a preset's name, silently. With "Init" or the path of no listed preset, none is current. */
    void setCurrentPreset (const juce::String& path);

    /** The full path of the current preset, or an empty string. Reads the folders. */
    juce::String getCurrentPresetPath() const;

    /** Shows a text in place of the name; the current preset stays. */
    void setText (const juce::String&);
    juce::String getText() const { return nameLabel.getText(); }

    /** Step through the presets in menu order, wrapping round. Without any preset nothing happens. */
    void selectNext() { step (1); }
    void selectPrevious() { step (-1); }

    void mouseDown (const juce::MouseEvent&) override;
    void resized() override;

private:
    juce::PopupMenu buildMenu (const PresetTree&);
    void step (int direction);
    void select (const juce::File& preset);

    PresetTree::Source source;
    juce::File currentPreset;
    juce::Label nameLabel;
    Dialogs dialogs { *this };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ComboboxSubmenu)
};
} // namespace vortan
