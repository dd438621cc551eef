#pragma once

#include "widgets/Dialogs.h"

class Vyrmoth2AudioProcessor;
class Vyrmoth2ProcessorEditor;

/** The menu behind the header's options button, and what its items do. Message thread only. */
class OptionsMenu
{
public:
    /** The menu and its file chooser open in the window. */
    OptionsMenu (Vyrmoth2AudioProcessor&, Vyrmoth2ProcessorEditor&, juce::Component& window);

    /** Builds the menu afresh, so that its ticks are up to date, and drops it down from the button. */
    void show (juce::Component& button, bool withLoadItems);

    /** The choice of a left-handed mouse or of drawing through OpenGL has changed in the processor's settings. */
    std::function<void()> onSettingsChanged;

    std::function<void()> onAbout;

private:
    juce::PopupMenu buildOptionsMenu (bool withLoadItems);
    void addLoadItems (juce::PopupMenu&);
    void addSwitches (juce::PopupMenu&);
    juce::PopupMenu buildStateMenu();
    juce::PopupMenu buildSnapshotsMenu();
    juce::PopupMenu buildZoomMenu();

    void openLoadChooser (int slot);
    void storeMakerSwitch (const char* key, bool isOn);

    Vyrmoth2AudioProcessor& processor;
    Vyrmoth2ProcessorEditor& editor;
    Dialogs dialogs;

    JUCE_DECLARE_NON_COPYABLE (OptionsMenu)
};
