/*
 * Checks the editor window as a whole: its size and stored scale, its pages, and how its displays
 * keep up with the processor. Sizes are measured against an unscaled window of 1100 by 700, so a
 * stored scale of 0.5 belongs to 550 by 350. What happens on timers or other threads is awaited,
 * or given a fixed time to show itself, before the result is judged.
 */
#include "browser/BrowserWrapper.h"
#include "editor/EditorFixture.h"
#include "panels/export/Export.h"
#include "panels/settings/Settings.h"
#include "support/OffscreenPeer.h"
#include "synthesis/pages/IRGenerator.h"
#include "synthesis/pages/IRSpaceSimulator.h"

namespace
{
using Size = juce::Point<int>;

// The names of the tab buttons, shared by the tests that visit the pages in turn. A new page needs
// an entry here and one in getShownPages.
const juce::StringArray pageTabs { "BROWSER", "GENERATOR", "SPACE SIM", "LFOs",
                                   "FILTERS", "EFFECTS",   "EXPORT",    "SETTINGS" };

struct Window : EditorFixture
{
    Size getSize() const { return editor().getLocalBounds().getBottomRight(); }

    // Returns 0 when no scale has been stored, by which a test can tell that nothing was saved.
    static double getSavedScale() { return GlobalSettings().getProductDouble ("WindowSize", 0.0); }

    /** Timers fire in the order in which they fall due, so every shorter one has had its turn when this returns. */
    static void letTimersRun (int milliseconds)
    {
        // The flag is shared with the callback, which may still fire after a wait that timed out
        // has returned.
        auto done = std::make_shared<bool> (false);
        juce::Timer::callAfterDelay (milliseconds, [done] { *done = true; });
        ASSERT_TRUE (test::waitUntil ([done] { return *done; }));
    }
};
} // namespace

TEST_F (Window, TheCornerResizesWithinLimitsAndADoubleClickResets)
{
    auto& corner = find<juce::ResizableCornerComponent>();

    // Both drags overshoot, so the limits decide the size: half and double of 1100 by 700.
    user().drag (corner, { -900, -600 });
    EXPECT_EQ (getSize(), Size (550, 350));
    EXPECT_EQ (window().getBoundsInParent(), editor().getLocalBounds());
    EXPECT_TRUE (test::waitUntil ([] { return getSavedScale() == 0.5; }));

    user().drag (corner, { 3000, 3000 });
    EXPECT_EQ (getSize(), Size (2200, 1400));

    user().doubleClick (corner);
    EXPECT_TRUE (test::waitUntil ([] { return getSavedScale() == 1.0; }));
    EXPECT_EQ (getSize(), Size (1100, 700));
}

TEST_F (Window, TheZoomItemsResizeSaveAndTickTheirRange)
{
    for (const auto& [item, size] :
         { std::pair ("75 %", Size (825, 525)), { "125 %", { 1375, 875 } }, { "100 %", { 1100, 700 } } })
    {
        chooseOption ({ "Zoom", item });
        EXPECT_EQ (getSize(), size);
        EXPECT_EQ (getSavedScale(), size.x / 1100.0);
    }

    // 1650 / 1100 is 150 %, yet 125 % is ticked: an item stands for a range of sizes and not for
    // one exact scale.
    editor().setSize (1650, 1050);
    click ("Options");
    EXPECT_TRUE (test::menuItem ({ "Zoom", "125 %" }).isTicked);
    EXPECT_FALSE (test::menuItem ({ "Zoom", "100 %" }).isTicked);
}

TEST_F (Window, ReopeningKeepsSizeSlotAndPageAndSavesNothing)
{
    click ("IR 2");
    click ("EFFECTS");
    editor().setSize (917, 583);
    reopenEditor();
    // Gives a delayed save time to happen, so that the 0 below means that none was due.
    letTimersRun (1700);

    EXPECT_EQ (getSize(), Size (917, 583));
    EXPECT_TRUE (shows<juce::Slider> ("Gain 2") && shows<juce::Slider> ("Chorus Rate"));
    EXPECT_EQ (getSavedScale(), 0.0);
}

TEST_F (Window, EachTabShowsItsPageAlone)
{
    const auto getShownPages = [this]
    {
        const std::pair<const char*, bool> pages[] = {
            { "BROWSER", shows<BrowserWrapper>() },
            { "GENERATOR", shows<IRGenerator>() },
            { "SPACE SIM", shows<IRSpaceSimulator>() },
            { "EXPORT", shows<Export>() },
            { "SETTINGS", shows<Settings>() },
            { "LFOs", shows<juce::Slider> ("LFO Rate IR2-B") },
            { "FILTERS", shows<juce::Slider> ("Filter Cutoff IR1") && shows<juce::Slider> ("Filter Cutoff IR2") },
            { "EFFECTS", shows<juce::Slider> ("Waveshaper Mix") },
        };

        juce::StringArray shown;

        for (const auto& [tab, isShown] : pages)
        {
            EXPECT_EQ (find<juce::Button> (tab).getToggleState(), isShown) << tab;

            if (isShown)
                shown.add (tab);
        }

        return shown;
    };

    for (const auto& tab : pageTabs)
    {
        click (tab);
        // The second click lands on a tab that is already on and must not switch it off.
        click (tab);
        EXPECT_EQ (getShownPages(), juce::StringArray (tab));
    }

    // No tab belongs to this number, so no page shows and no tab is lit.
    processor.currentPage = 3;
    refresh();
    EXPECT_EQ (getShownPages(), juce::StringArray());
}

TEST_F (Window, DisplaysFollowTheParametersThatTheyPicture)
{
    struct Case
    {
        const char *tab, *parameter;
        juce::Rectangle<int> area;
    };

    const Case cases[] = {
        { "BROWSER", "LFO Enable IR2-B", { 677, 55, 15, 15 } },
        { "BROWSER", "Filter Enable IR2", { 776, 55, 15, 15 } },
        { "BROWSER", "Compressor Enable", { 875, 55, 15, 15 } },
        { "BROWSER", "IR Bypass 1", { 12, 92, 411, 180 } },
        { "BROWSER", "IR Bypass 1", { 891, 92, 196, 60 } },
        { "FILTERS", "Filter Cutoff IR2", { 583, 498, 220, 130 } },
        { "FILTERS", "Bypass", { 583, 498, 220, 130 } },
        { "EFFECTS", "Waveshaper Shape", { 597, 595, 83, 83 } },
        { "EFFECTS", "Bypass", { 597, 595, 83, 83 } },
    };

    for (const auto& [tab, name, area] : cases)
    {
        click (tab);
        const auto before = window().createComponentSnapshot (area);

        // Moves the parameter to the far end of its range without telling listeners, so the
        // display must notice by itself. Nothing is put back between cases: the second "IR Bypass
        // 1" case reverses the first.
        parameter (name).setValue (valueOf (name) < 0.5f ? 1.0f : 0.0f);
        settle();
        refresh();
        EXPECT_GT (test::countDifferentPixels (before, window().createComponentSnapshot (area)), 0) << name;
    }
}

TEST_F (Window, WhileIdleItRepaintsNothing)
{
    processor.settings.showAdditionalInfo = true;
    load (0, test::decayingNoise (2, 24000, 1));
    const auto& peer = dynamic_cast<test::OffscreenPeer&> (*editor().getPeer());

    for (const auto& tab : pageTabs)
    {
        click (tab);

        // What a click sets going, such as a button's flash, soon comes to rest; a repaint on every poll never does.
        EXPECT_TRUE (test::waitUntil (
            [&]
            {
                // Rest means 250 ms without a repaint; waitUntil tries again until it sees such a
                // stretch, and fails on a page that keeps painting.
                const auto before = peer.getNumRepaints();
                letTimersRun (250);
                return peer.getNumRepaints() == before;
            }))
            << tab;
    }
}

TEST_F (Window, TheSettingsPageReachesTheKnobsThePresetBoxAndTheLockButton)
{
    const auto elsewhere = test::file ("banks/Mine/Only.vzp");
    processor.createStateXml().writeTo (elsewhere);
    // Points the presets at a folder with a single one in it, so "Next Preset" must land on
    // "Only".
    ASSERT_TRUE (processor.globalSettings.saveCustomSamplesPath (test::file ("banks").getFullPathName()));

    click ("Lock all parameters and load IR only");
    EXPECT_TRUE (test::Rig().processor.settings.loadIRonly);

    click ("SETTINGS");
    click ("Update Parameters on Mouse Release");
    click ("Next Preset");
    EXPECT_EQ (getPresetBoxText(), "Only");

    takeHostEvents();
    user().press (find<juce::Slider> ("Gain 1"));
    // The button is still held, so the gesture has begun but no value has been sent; without the
    // setting a "v" would follow the bracket.
    user().dragBy ({ 0, -40 });
    EXPECT_EQ (takeHostEvents(), (HostEvents { { "Gain 1", "(" } }));
}

TEST_F (Window, AGeneratedResponseArrivesInTheSlot)
{
    click ("GENERATOR");
    click ("GENERATE");
    ASSERT_TRUE (test::waitUntil ([this] { return processor.requestedIrPath[0].load().isNotEmpty(); }));
    // The requested path can be there before the engine is ready, so the test settles before it
    // asks for the prepared length.
    settle();
    refresh();

    EXPECT_GT (processor.engines[0].getPreparedLength(), 0);
    EXPECT_TRUE (shows<juce::Label> (processor.getSlotCaption (0)));
}
