/*
 * Keeps a current preset as a file and rescans the preset folders whenever it must know what
 * exists: to open the menu, to step, or to report the current path. A menu choice and a step both
 * end in select(), which updates the name and then notifies the listeners, whereas
 * setCurrentPreset() alone stays silent. The label shows text only and plays no part in deciding
 * which preset is current.
 */
#include "widgets/ComboboxSubmenu.h"

#include "core/Paths.h"
#include "core/Platform.h"
#include "widgets/Fonts.h"
#include "widgets/Palette.h"

#include <algorithm>
#include <utility>

namespace vortan
{
namespace
{
/** The file name without its extension, from a path that any system may have written. */
juce::String getPresetName (const juce::String& path)
{
    const auto fileName = paths::getFileName (path);
    const auto dot = fileName.lastIndexOfChar ('.');
    // "Hall.v2.xml" becomes "Hall.v2". A dot in first place does not count as the start of an
    // extension, so ".hidden" stays whole, as does a name without a dot.
    return dot > 0 ? fileName.substring (0, dot) : fileName;
}
} // namespace

ComboboxSubmenu::ComboboxSubmenu()
{
    nameLabel.setFont (Fonts::regular (14.0f));
    nameLabel.setJustificationType (juce::Justification::centred);
    nameLabel.setColour (juce::Label::textColourId, Palette::text);
    // Clicks pass through the label to this component, whose mouseDown opens the menu.
    nameLabel.setInterceptsMouseClicks (false, false);
    addAndMakeVisible (nameLabel);
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
}

void ComboboxSubmenu::setRootFolder (const juce::File& folder)
{
    source.root = folder;
}

void ComboboxSubmenu::setExcludedFolders (const juce::StringArray& names)
{
    source.excludedFolderNames = names;
}

void ComboboxSubmenu::setSkipFoldersWithoutPresets()
{
    source.skipFoldersWithoutPresets = true;
}

void ComboboxSubmenu::setCurrentPreset (const juce::String& path)
{
    currentPreset = paths::resolve (path);
    setText (getPresetName (path));
}

juce::String ComboboxSubmenu::getCurrentPresetPath() const
{
    // The remembered file counts only while the scan still lists it. Once it is deleted, or lies
    // in an excluded folder, the answer is empty, though the label keeps its name.
    return PresetTree::scan (source).getAllPresets().contains (currentPreset) ? currentPreset.getFullPathName()
                                                                              : juce::String();
}

void ComboboxSubmenu::setText (const juce::String& text)
{
    nameLabel.setText (text, juce::dontSendNotification);
}

void ComboboxSubmenu::step (int direction)
{
    const auto presets = PresetTree::scan (source).getAllPresets();

    if (presets.isEmpty())
        return;

    // With no current preset, forwards leads to the first and backwards to the last.
    const auto current = presets.indexOf (currentPreset);
    // With five presets and none current, indexOf gives -1. Forwards that leads to 0; backwards it
    // is first raised to 0, so the step gives -1, which wraps to 4. Unraised it would give -2 and
    // miss the last preset.
    const auto start = direction < 0 ? std::max (0, current) : current;
    select (presets[juce::negativeAwareModulo (start + direction, presets.size())]);
}

void ComboboxSubmenu::select (const juce::File& preset)
{
    // Set before the message goes out, so that listeners who ask for the current preset get the
    // new one.
    setCurrentPreset (preset.getFullPathName());
    sendChangeMessage();
}

juce::PopupMenu ComboboxSubmenu::buildMenu (const PresetTree& tree)
{
    juce::PopupMenu menu;

    for (const auto& folder : tree.subFolders)
        menu.addSubMenu (folder.name, buildMenu (folder));

    // Each action holds its own copy of the file, because the tree is a temporary of mouseDown and
    // is gone by the time the user chooses.
    for (const auto& preset : tree.presets)
        menu.addItem (getPresetName (preset.getFileName()), true, preset == currentPreset,
                      [this, preset] { select (preset); });

    return menu;
}

void ComboboxSubmenu::mouseDown (const juce::MouseEvent&)
{
    auto menu = buildMenu (PresetTree::scan (source));
    menu.addSeparator();
    menu.addItem (TRANS ("Open presets folder"), [this] { platform::reveal (source.root); });

    dialogs.showMenu (std::move (menu),
                      Dialogs::menuBelow (*this).withMinimumWidth (getWidth()).withMaximumNumColumns (2));
}

void ComboboxSubmenu::resized()
{
    nameLabel.setBounds (getLocalBounds());
}
} // namespace vortan
