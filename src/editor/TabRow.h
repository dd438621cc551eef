#pragma once

#include "editor/controls/Section.h"
#include "editor/pages/Page.h"
#include "widgets/EffectPreview.h"

/** The tabs of the two slots with their switches, the link and lock buttons, and the tabs of the pages. */
class TabRow final : public Section
{
public:
    TabRow (Vyrmoth2AudioProcessor&, ControlRegistry&);

    void refresh() override;

    /** A click has changed what the window is to show. */
    std::function<void()> onChange;

private:
    struct Tab
    {
        juce::Button& button;
        std::function<bool()> isOn;
    };

    /** Up to four switches of a page, shown as dots on its tab. */
    struct Indicator
    {
        EffectPreview& dots;
        std::array<const juce::RangedAudioParameter*, 4> switches;
    };

    void addSlotTabs();
    void addLinkAndLock();
    void addPageTabs();
    void addTab (const juce::String& text, const juce::String& tooltip, Area, std::function<bool()> isOn,
                 std::function<void (bool)> onToggle);

    std::vector<Tab> tabs;
    std::vector<Indicator> indicators;
};
