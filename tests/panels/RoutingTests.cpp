/*
 * Checks the routing page against a real processor: which parts a mode shows, how its controls and
 * parameters follow each other, and how it closes. Parts are looked up by title, and the knob
 * titles are also the parameter names under which the fixture records host events. Changes made on
 * the processor's side reach the page only when a test calls refresh.
 */
#include "panels/PanelFixture.h"
#include "panels/routing/RoutingWindow.h"

namespace
{
struct RoutingPage : PanelFixture
{
    RoutingPage()
    {
        window.setSize (900, 300);
        page.setSize (843, 220);
        page.addChangeListener (this);
        window.addAndMakeVisible (page);
    }

    juce::Component& part (const juce::String& title) { return test::find<juce::Component> (page, title); }
    // Looks for visible parts only, whereas part() has to find its component.
    bool shows (const juce::String& title) { return test::findVisible<juce::Component> (page, title) != nullptr; }

    RoutingWindow page { processor };
    // Refers to a child of the page, so it must be declared after the page.
    ConvolutionModeGrahpic& graphic = test::find<ConvolutionModeGrahpic> (page);
};
} // namespace

TEST_F (RoutingPage, ShowsWhatEachModeUses)
{
    // Wires cross in the middle between an input and the slots, or between the slots and an output.
    const struct
    {
        bool secondSlot;
        const char* channel;
        bool inputsCross, outputsCross;
    } modes[] = {
        { false, "L", false, false }, { true, "L", false, false }, { true, "L", false, false },
        { true, "L", true, true },    { true, "L", false, true },  { true, "M", false, false },
    };

    // This order shows the second slot, hides it in mode 0 and brings it back in mode 5, so both
    // directions of the change are covered.
    for (const auto mode : { 1, 0, 5, 2, 3, 4 })
    {
        SCOPED_TRACE (mode);
        page.setMode (mode);
        test::saveSnapshot (window, "routing-" + juce::String (mode));

        for (const auto* title : { "IR 2", "Balance 2", "Mix 2", "Output 2" })
            EXPECT_EQ (shows (title), modes[mode].secondSlot) << title;

        EXPECT_TRUE (shows (modes[mode].channel));

        // Both points lie where only crossing wires leave paint; elsewhere the picture is
        // transparent there.
        const auto picture = test::snapshot (graphic);
        EXPECT_EQ (picture.getPixelAt (62, 59).getAlpha() > 0, modes[mode].inputsCross);
        EXPECT_EQ (picture.getPixelAt (217, 59).getAlpha() > 0, modes[mode].outputsCross);
    }
}

TEST_F (RoutingPage, EachControlMovesItsOwnParameterAndFollowsIt)
{
    // Mode 2 uses both slots, so the controls of the second one can be reached too.
    page.setMode (2);

    for (const juce::String name : { "Balance 1", "Mix 1", "Output 1", "Balance 2", "Mix 2", "Output 2" })
    {
        auto& knob = test::find<vortan::VortanKnob> (page, name);
        user.drag (knob, { 0, 40 });
        // The whole map is compared, so a knob that moved another slot's parameter as well would
        // fail here.
        EXPECT_EQ (takeHostEvents(), (HostEvents { { name, "(v)" } }));

        // setValue tells no listener, so the knob can learn of 0.9 only through refresh, and no
        // host event leaks into the next round.
        processor.parameters.find (name)->setValue (0.9f);
        page.refresh();
        EXPECT_NEAR (knob.getValue(), 0.9, 0.001) << name;
    }

    for (const juce::String number : { "1", "2" })
    {
        // Taken anew for each slot, so that the change of slot 1 does not count for slot 2.
        const auto lit = test::snapshot (graphic);
        user.click (part ("IR " + number));
        page.refresh();
        EXPECT_EQ (processor.parameters.find ("IR Bypass " + number)->getValue(), 0.0f);
        EXPECT_EQ (takeHostEvents(), (HostEvents { { "IR Bypass " + number, "(v)" } }));
        EXPECT_GT (test::countDifferentPixels (lit, test::snapshot (graphic)), 1000);
    }

    // Setting the same mode or refreshing without a change must cost no repaint; a new slot in the
    // editor must cause one.
    EXPECT_FALSE (repaintsOn ([this] { page.setMode (2); }));
    EXPECT_FALSE (repaintsOn ([this] { page.refresh(); }));

    processor.currentIrInEditor = 1;
    EXPECT_TRUE (repaintsOn ([this] { page.refresh(); }));
}

TEST_F (RoutingPage, ClosesByItsButtonOrAClickBesideTheContent)
{
    user.click (page, juce::Point { 450, 110 });
    // Even the rim of the graphic counts as content and leaves the page open.
    user.click (graphic, juce::Point { 2, 60 });
    EXPECT_TRUE (page.isVisible());

    user.click (page, juce::Point { 30, 110 });
    EXPECT_FALSE (page.isVisible());
    EXPECT_EQ (numChangeMessages, 1);

    page.fadeIn();
    // The page must be fully faded in before it is closed a second time.
    ASSERT_TRUE (test::waitUntil ([this] { return page.isVisible() && page.getAlpha() == 1.0f; }));
    user.click (part ("Close"));
    EXPECT_FALSE (page.isVisible());
    EXPECT_EQ (numChangeMessages, 2);
}

TEST_F (RoutingPage, AGraphicThatIsClickableAsAWholeSwitchesNoSlot)
{
    graphic.addChangeListener (this);
    graphic.setClickableAsWhole();
    user.click (part ("IR 1"));

    // The click on the slot arrives as one change message for the graphic, and the bypass
    // parameter stays untouched.
    EXPECT_EQ (numChangeMessages, 1);
    EXPECT_EQ (takeHostEvents(), HostEvents());
}
