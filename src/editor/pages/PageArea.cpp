/*
 * Builds all the pages up front, hidden, and shows those whose number matches the processor's
 * currentPage. Each page or grid panel has an entry, and refresh goes through the entries to set
 * what is visible, so a component left out of them would never appear. Change messages from the
 * browser and the settings page meet in one callback, which passes them to the owner. The owner
 * must have set onLibraryChanged and onSettingsChanged by then, because calling an empty
 * std::function throws.
 */
#include "editor/pages/PageArea.h"

#include "editor/BaseSize.h"
#include "editor/pages/EffectPanel.h"
#include "editor/pages/FilterPanel.h"
#include "editor/pages/LfoPanel.h"
#include "processor/Vyrmoth2AudioProcessor.h"

namespace
{
const juce::Rectangle<int> pageBounds { 10, 438, 1079, 254 };
} // namespace

PageArea::PageArea (Vyrmoth2AudioProcessor& owner, ControlRegistry& registry)
    : Section (owner, registry),
      browser (processor),
      generator (processor),
      spaceSimulator (processor),
      exportPage (processor),
      settingsPage (processor)
{
    setSize (baseSize::width, baseSize::height);

    addBrowser();
    addLfoPanels();
    addFilterPanels();
    addEffectPanels();
    addPage (Page::generator, generator);
    addPage (Page::spaceSimulator, spaceSimulator);
    addPage (Page::exporting, exportPage);
    addPage (Page::settings, settingsPage);
    settingsPage.addChangeListener (this);
}

void PageArea::addPage (Page page, juce::Component& component)
{
    component.setLookAndFeel (&processor.listLookAndFeel);
    component.setBounds (pageBounds);
    addChildComponent (component);
    entries.push_back ({ page, component });
}

void PageArea::addBrowser()
{
    const auto& settings = processor.settings;

    addPage (Page::browser, browser);
    // This must follow addPage, which sets the common bounds: the browser needs 1080 by 262
    // instead of 1079 by 254, and takes up its saved enlarged state.
    browser.setBoundsWithEnlarge (pageBounds.withSize (1080, 262), settings.browserSize != 0);
    browser.setListWidths (settings.browserBankSize, settings.browserCategorySize);
    browser.addChangeListener (this);

    // The line has no entry of its own. updateInformationLine shows and hides it along with the
    // browser.
    informationLine = &addCaption ({}, { 338, 672, 570, 25 }, 13.0f);
    informationLine->setJustificationType (juce::Justification::centredLeft);
}

template <typename Panel, typename... Arguments>
void PageArea::addPanel (Page page, int cell, Arguments&&... arguments)
{
    constexpr int columnPitch = 544, rowPitch = 130;

    // The array owns the panel, and the entry below just refers to it. That reference stays good
    // as the array grows, because the array holds pointers.
    auto& panel = *panels.add (std::make_unique<Panel> (processor, controls, std::forward<Arguments> (arguments)...));
    // Cells count from left to right, then down. Cell 3 is in column 1 of row 1, so it lands at 10
    // + 544 = 554 and 438 + 130 = 568.
    panel.setTopLeftPosition (pageBounds.getPosition().translated (cell % 2 * columnPitch, cell / 2 * rowPitch));
    addChildComponent (panel);
    entries.push_back ({ page, panel });
}

void PageArea::addLfoPanels()
{
    // The number is both the cell and the LFO's index, so with two slots the A LFOs fill the top
    // row and the B LFOs the next, each slot keeping its column.
    for (int lfo = 0; lfo < numLfos; ++lfo)
        addPanel<LfoPanel> (Page::lfos, lfo, lfo);
}

void PageArea::addFilterPanels()
{
    for (int slot = 0; slot < numSlots; ++slot)
        addPanel<FilterPanel> (Page::filters, slot, slot);
}

void PageArea::addEffectPanels()
{
    using Knobs = std::vector<EffectPanel::Knob>;

    const auto getKnobs = [] (const ModulationEffectParameters& set) -> Knobs {
        return { { "RATE", set.rate }, { "DEPTH", set.depth }, { "FEEDBACK", set.feedback }, { "MIX", set.mix } };
    };

    const auto& p = processor.parameters;
    const Knobs compressorKnobs { { "THRESHOLD", p.compressor.threshold },
                                  { "RATIO", p.compressor.ratio },
                                  { "ATTACK", p.compressor.attack },
                                  { "RELEASE", p.compressor.release } };

    addPanel<EffectPanel> (Page::effects, 0, "CHORUS", p.chorus.enable, getKnobs (p.chorus));
    addPanel<EffectPanel> (Page::effects, 1, "PHASER", p.phaser.enable, getKnobs (p.phaser));
    addPanel<EffectPanel> (Page::effects, 2, "COMPRESSOR", p.compressor.enable, compressorKnobs);
    addPanel<WaveshaperPanel> (Page::effects, 3);
}

//==============================================================================
void PageArea::toggleSaveForm()
{
    // The page is turned and refreshed first, so that the browser is already visible when its form
    // opens.
    processor.currentPage = (int) Page::browser;
    refresh();
    browser.toggleSaveWindow();
}

void PageArea::refresh()
{
    // Visibility has to be settled first, since the next loop refreshes just the panels that are
    // visible, and the information line depends on the browser's state.
    for (const auto& entry : entries)
        entry.component.setVisible ((int) entry.page == processor.currentPage);

    // The other pages look after themselves.
    for (auto* panel : panels)
        if (panel->isVisible())
            panel->refresh();

    updateInformationLine();
}

void PageArea::updateInformationLine()
{
    informationLine->setVisible (processor.settings.showAdditionalInfo && browser.isVisible());

    if (informationLine->isVisible())
    {
        // The line follows the left edge of the browser's table, which can move, and keeps its
        // height in the window.
        informationLine->setTopLeftPosition (browser.getTableX() + 9, informationLine->getY());
        informationLine->setText (processor.getAdditionalInfo(), juce::dontSendNotification);
    }
}

void PageArea::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    // New settings may affect the library, so the browser is rebuilt before the owner hears of it.
    // A message from the browser itself skips this and reports only the library.
    if (source == &settingsPage)
    {
        browser.rebuild();
        onSettingsChanged();
    }

    onLibraryChanged();
}
