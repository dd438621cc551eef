/*
 * Builds the row of tabs for IR slots, link, lock and pages, and keeps its look in step with the
 * processor. Each tab pairs a button with a function that reads the state it stands for. A click
 * writes the new state and then calls onChange, while refresh reads the states back into the
 * buttons and indicator dots.
 */
#include "editor/TabRow.h"

#include "core/Gesture.h"
#include "core/VortanParameterBool.h"
#include "editor/BaseSize.h"
#include "processor/Vyrmoth2AudioProcessor.h"

namespace
{
/** Neighbouring tabs overlap by their outline. */
constexpr int tabWidth = 100, tabPitch = 99, rowHeight = 30;
} // namespace

TabRow::TabRow (Vyrmoth2AudioProcessor& owner, ControlRegistry& registry) : Section (owner, registry)
{
    setBounds (0, 54, baseSize::width, rowHeight);
    addSlotTabs();
    addLinkAndLock();
    addPageTabs();
}

void TabRow::addSlotTabs()
{
    for (int slot = 0; slot < numSlots; ++slot)
    {
        const auto name = "IR " + juce::String (slot + 1);
        // Slot 0 covers 10 to 110 and slot 1 starts at 109, so they share one pixel of outline.
        const Area area (10 + slot * tabPitch, 0, tabWidth, rowHeight);

        // The toggle's own state is ignored, so a click on the selected tab selects it again and
        // never clears it.
        addTab (
            name, {}, area, [this, slot] { return processor.currentIrInEditor == slot; },
            [this, slot] (bool) { processor.currentIrInEditor = slot; });

        addSwitch (processor.parameters.slots[(size_t) slot].irBypass, area.getPosition().translated (6, 4))
            .setTitle (name + " Bypass");
    }
}

void TabRow::addLinkAndLock()
{
    auto& link = *processor.parameters.irLink;

    addTab (
        "irLink_icon", "Link IR1 & IR2 parameters", { 214, 0, rowHeight, rowHeight }, [&link] { return link.get(); },
        [&link] (bool on) { vortan::setValueAsGesture (link, on ? 1.0f : 0.0f); });

    addTab (
        "irLock_icon", "Lock all parameters and load IR only", { 248, 0, rowHeight, rowHeight },
        [this] { return processor.settings.loadIRonly.load(); },
        [this] (bool on)
        {
            // This is a setting and not a parameter, so each click saves it at once.
            processor.settings.loadIRonly = on;
            processor.saveGlobalSettings();
        });
}

void TabRow::addPageTabs()
{
    struct PageTab
    {
        const char* caption;
        Page page;
        // Entries without a switch stay null. The first one decides whether the tab gets an
        // indicator, so it must be filled before the others.
        decltype (Indicator::switches) switches {};
    };

    const auto& p = processor.parameters;

    const PageTab pageTabs[] = {
        { "BROWSER", Page::browser },
        { "GENERATOR", Page::generator },
        { "SPACE SIM", Page::spaceSimulator },
        { "LFOs", Page::lfos, { p.lfos[0].enable, p.lfos[1].enable, p.lfos[2].enable, p.lfos[3].enable } },
        { "FILTERS", Page::filters, { p.slots[0].filterEnable, p.slots[1].filterEnable } },
        { "EFFECTS", Page::effects, { p.chorus.enable, p.phaser.enable, p.compressor.enable, p.waveshaper.enable } },
        { "EXPORT", Page::exporting },
        { "SETTINGS", Page::settings },
    };

    // The eighth tab starts at 296 + 7 * 99 = 989 and ends at 1089, within the width of 1100; a
    // ninth would not fit.
    Area area (296, 0, tabWidth, rowHeight);

    for (const auto& tab : pageTabs)
    {
        // The page's own number is stored, not the position in the table, so reordering the table
        // moves tabs without changing what they open.
        const auto number = (int) tab.page;

        addTab (
            tab.caption, {}, area, [this, number] { return processor.currentPage == number; },
            [this, number] (bool) { processor.currentPage = number; });

        if (tab.switches[0] != nullptr)
            indicators.push_back ({ add<EffectPreview> ({ area.getRight() - 16, 1, 15, 15 }), tab.switches });

        area.translate (tabPitch, 0);
    }
}

void TabRow::addTab (const juce::String& text, const juce::String& tooltip, Area area, std::function<bool()> isOn,
                     std::function<void (bool)> onToggle)
{
    const auto onClick = [this, toggled = std::move (onToggle)] (bool on)
    {
        // The state is written before onChange runs, so that whatever this triggers reads the new
        // one.
        toggled (on);
        onChange();
    };

    tabs.push_back ({ addToggle (text, tooltip, area, processor.navigationLookAndFeel, onClick), std::move (isOn) });
}

void TabRow::refresh()
{
    for (const auto& tab : tabs)
        showState (tab.button, tab.isOn());

    // Null counts as off, so FILTERS, with two switches, leaves the other two corners off.
    const auto isOn = [] (const auto* parameter)
    { return parameter != nullptr && vortan::VortanParameterBool::isOn (parameter->getValue()); };

    for (const auto& [dots, switches] : indicators)
        dots.setCorners (isOn (switches[0]), isOn (switches[1]), isOn (switches[2]), isOn (switches[3]));
}
