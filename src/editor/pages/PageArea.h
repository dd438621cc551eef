#pragma once

#include "browser/BrowserWrapper.h"
#include "editor/controls/Section.h"
#include "editor/pages/Page.h"
#include "panels/export/Export.h"
#include "panels/settings/Settings.h"
#include "synthesis/pages/IRGenerator.h"
#include "synthesis/pages/IRSpaceSimulator.h"

/** Builds every page once, and shows the processor's current one.
    It spans the whole window, because the enlarged browser reaches above the other pages.
*/
class PageArea final : public Section, private juce::ChangeListener
{
public:
    PageArea (Vyrmoth2AudioProcessor&, ControlRegistry&);

    /** Has the browser read the library again, and select the current preset. */
    void showCurrentPreset() { browser.syncSelection(); }

    void deletePreset (const juce::File& preset) { browser.deletePreset (preset); }

    /** Turns to the browser, and opens or closes its form for saving a preset. */
    void toggleSaveForm();

    void refresh() override;

    /** The current preset, the library's files or its folder may have changed. */
    std::function<void()> onLibraryChanged;

    std::function<void()> onSettingsChanged;

private:
    struct Entry
    {
        Page page;
        juce::Component& component;
    };

    void addPage (Page, juce::Component&);
    void addBrowser();
    void addLfoPanels();
    void addFilterPanels();
    void addEffectPanels();

    /** Adds a panel to a page that is a grid, two panels wide. */
    template <typename Panel, typename... Arguments>
    void addPanel (Page, int cell, Arguments&&...);

    void updateInformationLine();
    void changeListenerCallback (juce::ChangeBroadcaster*) override;

    BrowserWrapper browser;
    IRGenerator generator;
    IRSpaceSimulator spaceSimulator;
    Export exportPage;
    Settings settingsPage;
    juce::OwnedArray<Section> panels;
    VortanLabel* informationLine = nullptr;
    std::vector<Entry> entries;
};
