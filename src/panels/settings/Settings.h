#pragma once

#include "panels/OptionsPage.h"
#include "services/UserSettings.h"
#include "widgets/PathField.h"

#include <array>
#include <atomic>
#include <functional>
#include <vector>

/** The "SETTINGS" page: the options that every instance on the machine shares, and this one's tail block size.

    A change is saved at once. All but those of the boxes also reload both slots and send a change message.
*/
class Settings : public OptionsPage, public juce::ChangeBroadcaster
{
public:
    explicit Settings (Vyrmoth2AudioProcessor&);

    void showOptions() override;

private:
    void addLoadingSection();
    void addResponseSection();
    void addDisplaySections();
    void addBrowserSection();
    void addPathSections();
    void addPathField (PathField&, const juce::String& title, std::function<void (const juce::String&)> store);

    template <typename Flag>
    void addOption (const juce::String& text, Flag& option);

    template <typename Unit>
    void addUnitBox (const juce::String& caption, const std::vector<Item>&, std::atomic<Unit>& option);

    void setAutoGain (bool);
    void setTailBlockChoice (int);
    void setBanksPath (const juce::String&);
    void restoreDefaults();
    void applyAndSave();

    UserSettings& settings;
    PathField banksPath;
    std::array<PathField, UserSettings::numSearchPaths> customPaths;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Settings)
};
