#pragma once

#include "editor/controls/Section.h"
#include "editor/header/OptionsMenu.h"
#include "widgets/ComboboxSubmenu.h"
#include "widgets/LoadingProgress.h"
#include "widgets/NotificationWindow.h"
#include "widgets/VortanTopNotificationAmount.h"

/** The strip along the window's top: the brand, the presets, the load bars, notices, options and the power switch. */
class HeaderBar final : public Section, private juce::ChangeListener
{
public:
    /** The options and the panel that the bar opens must outlive it. */
    HeaderBar (Vyrmoth2AudioProcessor&, ControlRegistry&, OptionsMenu&, vortan::NotificationWindow&);

    /** Takes up the current preset and the folder of the banks, after either may have changed. */
    void updatePresetBox();

    void refresh() override;
    void paint (juce::Graphics&) override;

    /** A preset has been loaded or deleted here. */
    std::function<void()> onPresetChanged;

    /** The user has confirmed that this preset is to go. The owner deletes it. */
    std::function<void (const juce::File&)> onDeletePreset;

    std::function<void()> onSavePreset;

private:
    void addBrand();
    void addPresetControls();
    void addWindowControls();
    void addButton (const juce::String& tooltip, artwork::Picture normal, artwork::Picture pressed, Position,
                    std::function<void()> action);

    void changeListenerCallback (juce::ChangeBroadcaster*) override;
    void showCurrentPreset();
    void askDeletePreset();
    void fillNotifications();

    OptionsMenu& optionsMenu;
    vortan::NotificationWindow& notificationWindow;

    vortan::VortanButton logoButton, notificationsButton, optionsButton;
    vortan::ComboboxSubmenu presetBox;
    std::array<LoadingProgress, 2> loadBars;
    vortan::VortanTopNotificationAmount unreadBadge;

    juce::String shownPresetPath;
    Dialogs dialogs { *this };
};
