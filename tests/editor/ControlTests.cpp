/*
 * Drives the open editor as a user would, with clicks, drags, wheel and menus, and compares three
 * things: the parameter's value, what the control shows, and what the host heard. The host's side
 * is a text for each parameter, in which "(" opens a gesture, "v" is a value and ")" closes it.
 * Taking the events also empties the record, so each check sees only what happened since the last
 * one. The second group of tests does the same for parameter locks.
 */
#include "editor/EditorFixture.h"
#include "panels/equaliser/EQWrapperEditor.h"
#include "panels/lfo/LFOBoxComponent.h"
#include "panels/routing/RoutingWindow.h"

#include <set>

namespace
{
using juce::String;
using Point = juce::Point<int>;
using Controls = EditorFixture;

/** Where the user finds a parameter: behind which tab, and at which point of the window. */
struct Place
{
    String parameter;
    String tab;
    Point point;
};

// The points are fixed pixel positions, so moving a control in the layout means changing them
// here.
std::vector<Place> getPlaces()
{
    std::vector<Place> places {
        { "Bypass", "IR 1", { 1073, 24 } },
        { "IR Bypass 1", "IR 1", { 27, 69 } },
        { "IR Bypass 2", "IR 1", { 126, 69 } },
        { "IR Link", "IR 1", { 229, 69 } },
        { "Dry", "IR 1", { 928, 236 } },
        { "Wet", "IR 1", { 1028, 236 } },
        { "Convolution Mode", "IR 1", { 978, 167 } },
    };

    using Group = std::vector<std::pair<String, Point>>;

    // The name is put together from three parts, as in "LFO " + "Rate" + " IR2-B", and the point
    // is counted from the given origin.
    const auto add =
        [&] (const Group& group, const String& prefix, const String& suffix, const String& tab, Point origin)
    {
        for (const auto& [stem, point] : group)
            places.push_back ({ prefix + stem + suffix, tab, origin + point });
    };

    // These points already refer to the window, so the slots are added with an origin of zero; the
    // groups below count from the corner of their cell.
    const Group slot {
        { "Pre-Delay", { 60, 364 } },      { "Gain", { 157, 364 } },     { "Pitch", { 247, 364 } },
        { "Start", { 344, 364 } },         { "End", { 434, 364 } },      { "Fade In", { 531, 364 } },
        { "Fade In Curve", { 611, 360 } }, { "Fade Out", { 691, 364 } }, { "Fade Out Curve", { 771, 360 } },
        { "Balance", { 859, 364 } },       { "Mix", { 949, 364 } },      { "Output", { 1039, 364 } },
        { "Phase Invert", { 377, 292 } },  { "Reverse", { 408, 292 } },  { "EQ Enable", { 447, 104 } }
    };

    const Group filter { { "Enable", { 16, 15 } },
                         { "Type", { 140, 125 } },
                         { "Cutoff", { 325, 88 } },
                         { "Resonance", { 445, 88 } },
                         { "Mode", { 385, 206 } } };

    const Group lfo { { "Enable", { 16, 15 } },
                      { "Rate", { 156, 58 } },
                      { "Sync", { 238, 61 } },
                      { "Destination", { 340, 61 } },
                      { "Amount", { 465, 58 } } };

    const auto effect = [] (const juce::StringArray& knobs)
    {
        Group group { { "Enable", { 16, 15 } } };

        // Knobs are lined up from the right, 120 apart with the last at 445, so three of them
        // stand at 205, 325 and 445.
        for (int index = 0; index < knobs.size(); ++index)
            group.push_back ({ knobs[index], { 445 - 120 * (knobs.size() - 1 - index), 59 } });

        return group;
    };

    // Two columns and two rows, in reading order.
    const Point cells[] { { 10, 438 }, { 553, 438 }, { 10, 568 }, { 553, 568 } };

    for (int n = 1; n <= 2; ++n)
    {
        add (slot, "", " " + String (n), "IR " + String (n), {});
        add (filter, "Filter ", " IR" + String (n), "FILTERS", cells[n - 1]);
        add (lfo, "LFO ", " IR" + String (n) + "-A", "LFOs", cells[n - 1]);
        // Two cells further on is the row below: the second LFO of slot 2 is in cells[3], so its
        // Rate is at (553 + 156, 568 + 58) = (709, 626).
        add (lfo, "LFO ", " IR" + String (n) + "-B", "LFOs", cells[n + 1]);
    }

    add (effect ({ "Rate", "Depth", "Feedback", "Mix" }), "Chorus ", "", "EFFECTS", cells[0]);
    add (effect ({ "Rate", "Depth", "Feedback", "Mix" }), "Phaser ", "", "EFFECTS", cells[1]);
    add (effect ({ "Threshold", "Ratio", "Attack", "Release" }), "Compressor ", "", "EFFECTS", cells[2]);
    add (effect ({ "Shape", "Ceiling", "Mix" }), "Waveshaper ", "", "EFFECTS", cells[3]);
    return places;
}

juce::Component& getControlAt (juce::Component& window, Point point)
{
    auto* hit = window.getComponentAt (point);
    // The hit is the innermost component, which for a combo box can be the label inside it, so
    // this climbs to the box. The point must lie on some component.
    auto* box = hit->findParentComponentOfClass<juce::ComboBox>();
    return box != nullptr ? *box : *hit;
}

void operate (test::User& user, juce::Component& control)
{
    if (auto* knob = dynamic_cast<juce::Slider*> (&control))
    {
        // Drags away from the nearer end, as y grows downwards, so that a knob at its limit still
        // moves.
        user.drag (control, { 0, knob->getValue() > 0.5 ? 60 : -60 });
        return;
    }

    user.click (control);

    if (auto* box = dynamic_cast<juce::ComboBox*> (&control))
    {
        ASSERT_TRUE (test::waitUntil (test::isDialogOpen));
        // Three items further on, wrapping round, is a different item unless the box has one or
        // three. The menu has to be open before it can be chosen from.
        test::chooseMenuItem ({ box->getItemText ((box->getSelectedItemIndex() + 3) % box->getNumItems()) });
        test::deliverMessages();
    }
}

double getShownValue (juce::Component& control, const juce::RangedAudioParameter& parameter)
{
    if (auto* knob = dynamic_cast<juce::Slider*> (&control))
        return knob->getValue();

    // Item ids start at 1 because JUCE keeps 0 for no selection, while the choices count from 0.
    if (auto* box = dynamic_cast<juce::ComboBox*> (&control))
        return parameter.convertTo0to1 ((float) box->getSelectedId() - 1.0f);

    // The cast to a reference throws if the point hit something that is no knob, box or button.
    return dynamic_cast<juce::Button&> (control).getToggleState() ? 1.0 : 0.0;
}

bool showsPadlock (juce::Component& control)
{
    return test::findVisible<juce::Component> (control, "Locked") != nullptr;
}
} // namespace

TEST_F (Controls, EachMovesItsOwnParameterInOneGestureAndFollowsTheHost)
{
    // Snapshot has no place in the list, so it is counted as covered from the start to pass the
    // check for completeness at the end.
    std::set<String> covered { "Snapshot" };

    for (const auto& place : getPlaces())
    {
        SCOPED_TRACE (place.parameter);
        covered.insert (place.parameter);
        click (place.tab);

        auto& control = getControlAt (window(), place.point);
        const auto before = valueOf (place.parameter);
        const auto isShown = [&] {
            return std::abs (getShownValue (control, parameter (place.parameter)) - valueOf (place.parameter)) < 1.0e-4;
        };

        operate (user(), control);
        // Comparing the whole record also proves that no other parameter was touched.
        EXPECT_EQ (takeHostEvents(), (HostEvents { { place.parameter, "(v)" } }));
        EXPECT_NE (valueOf (place.parameter), before);
        EXPECT_TRUE (isShown());

        // Puts the old value back for the places that follow: with IR Link left on, for example,
        // the knobs for slot 2's shaping would not be shown.
        automate (place.parameter, before);
        ASSERT_TRUE (test::waitUntil (isShown));
        // Following the host must not be reported back to it as an edit.
        EXPECT_EQ (takeHostEvents(), HostEvents {});
    }

    // The rest are drawn, and have tests of their own.
    for (const auto* other : processor.parameters.all)
        EXPECT_TRUE (covered.contains (other->name) || other->name.matchesWildcard ("EQ *", false)
                     || other->name.startsWith ("LFO Wave") || other->name.startsWith ("LFO Phase"))
            << other->name;
}

TEST_F (Controls, EachLfoBoxEditsAndShowsItsOwnWaveAndPhase)
{
    click ("LFOs");

    for (const auto& [lfo, point] : { std::pair<String, Point> { "IR1-A", { 60, 505 } },
                                      { "IR2-A", { 603, 505 } },
                                      { "IR1-B", { 60, 635 } },
                                      { "IR2-B", { 603, 635 } } })
    {
        SCOPED_TRACE (lfo);
        auto& box = dynamic_cast<LFOBoxComponent&> (*window().getComponentAt (point));

        automate ("LFO Wave " + lfo, parameter ("LFO Wave " + lfo).convertTo0to1 (3.0f));
        automate ("LFO Phase " + lfo, 0.5f);
        EXPECT_EQ (box.getShape(), 3);
        EXPECT_FLOAT_EQ (box.getPhase(), 0.5f);

        // A sideways drag may change only the phase, and the wheel below only the wave.
        user().drag (box, { 20, 0 });
        EXPECT_EQ (takeHostEvents(), (HostEvents { { "LFO Phase " + lfo, "(v)" } }));

        user().wheel (box, 0.5f);
        EXPECT_EQ (takeHostEvents(), (HostEvents { { "LFO Wave " + lfo, "(v)" } }));
        EXPECT_NE (box.getShape(), 3);
        EXPECT_FLOAT_EQ (valueOf ("LFO Wave " + lfo),
                         parameter ("LFO Wave " + lfo).convertTo0to1 ((float) box.getShape()));
    }
}

TEST_F (Controls, AnEqualiserHandleMovesItsBandOfTheShownSlot)
{
    automate ("EQ Enable 2", 1.0f);
    click ("IR 2");

    // A diagonal drag, so that one gesture has to move both the frequency and the gain.
    user().drag (find<FilterGraph>().getHandle (2), { 30, -30 });

    EXPECT_EQ (takeHostEvents(), (HostEvents { { "EQ Band2 Freq 2", "(v)" }, { "EQ Band2 Gain 2", "(v)" } }));
}

TEST_F (Controls, TheFilterModeCaptionsChooseAndShowTheMode)
{
    click ("FILTERS");
    // Both slots have captions with the same texts, so the search is limited to the panel that
    // holds the second slot's knob.
    auto& secondPanel = *find<juce::Slider> ("Filter Mode IR2").getParentComponent();

    for (auto* caption : test::findAll<juce::Label> (secondPanel))
    {
        // Other labels in the panel give -1 and are skipped.
        if (const auto mode = juce::StringArray { "PRE IR", "IR", "POST IR" }.indexOf (caption->getText()); mode >= 0)
        {
            user().click (*caption);
            refresh();
            EXPECT_EQ (processor.parameters.slots[1].filterMode->getIndex(), mode);
            EXPECT_EQ (caption->findColour (juce::Label::textColourId), juce::Colour (0xff598aad));
        }
    }

    // Three gestures also prove that the loop found all three captions.
    EXPECT_EQ (takeHostEvents(), (HostEvents { { "Filter Mode IR2", "(v)(v)(v)" } }));
}

TEST_F (Controls, BoxesOfferNoPlaceholders)
{
    EXPECT_EQ (find<juce::ComboBox> ("Convolution Mode").getNumItems(), 6);

    click ("LFOs");
    auto& destinations = find<juce::ComboBox> ("LFO Destination IR2-B");
    EXPECT_EQ (destinations.getNumItems(), 18);
    EXPECT_EQ (destinations.getItemText (15), "BALANCE");
}

TEST_F (Controls, LinkedSlotsShareTheFirstSlotsShapingButKeepTheirLevels)
{
    click ("IR 2");
    click ("Link IR1 & IR2 parameters");

    EXPECT_TRUE (shows<juce::Slider> ("Pitch 1") && shows<juce::Slider> ("Mix 2"));
    EXPECT_FALSE (shows<juce::Slider> ("Pitch 2") || shows<juce::Slider> ("Mix 1"));

    // Forgets what the click on the link caused.
    takeHostEvents();
    // The second slot's tab is open, but while linked its button works on the first slot.
    click ("Reverse");
    EXPECT_EQ (takeHostEvents()["Reverse 1"], "(v)");
}

TEST_F (Controls, WritingOnReleaseAppliesFromOpeningAndStaysInsideTheGesture)
{
    processor.settings.updateParametersOnMouseRelease = true;
    // The setting was changed behind the editor's back, so a new editor has to pick it up as it
    // opens.
    reopenEditor();

    user().press (find<juce::Slider> ("Gain 1"));
    user().dragBy ({ 0, -40 });
    // The gesture opens with the press, but the value is held back; on release it has to come
    // before the end of the gesture.
    EXPECT_EQ (takeHostEvents(), (HostEvents { { "Gain 1", "(" } }));

    user().release();
    EXPECT_EQ (takeHostEvents(), (HostEvents { { "Gain 1", "v)" } }));
}

TEST_F (Controls, AHeldKnobIgnoresTheHostAndClosingEndsItsGesture)
{
    auto& knob = find<juce::Slider> ("Gain 1");
    user().press (knob);
    user().dragBy ({ 0, -40 });

    const auto held = knob.getValue();
    automate ("Gain 1", 0.1f);
    EXPECT_EQ (knob.getValue(), held);

    // The mouse button is still down, so closing has to end the gesture. The knob is gone after
    // this and must not be used.
    closeEditor();
    EXPECT_EQ (takeHostEvents(), (HostEvents { { "Gain 1", "(v)" } }));
}

TEST_F (Controls, TheRandomizerMovesEveryUnlockedControlInGesturesAndNoOther)
{
    processor.parameterLocks.store ({ "Wet", "Pitch 2", "Chorus Enable", "Filter Type IR1" });
    refresh();

    // Many rounds, since a switch or choice may land on the value it already has and then show no
    // change.
    for (int round = 0; round < 40; ++round)
    {
        click ("Randomizer");
        EXPECT_GT (valueOf ("Convolution Mode"), 0.0f);
    }

    auto events = takeHostEvents();

    // Taking out every complete gesture must leave nothing, so a stray value or an unclosed
    // gesture would remain and fail.
    for (const auto& [name, heard] : events)
        EXPECT_EQ (heard.replace ("(v)", ""), "") << name;

    // Bypass and Snapshot were not in the list stored above, yet the randomizer must leave them
    // alone as well.
    for (const auto* name : { "Wet", "Pitch 2", "Chorus Enable", "Filter Type IR1", "Bypass", "Snapshot" })
        EXPECT_FALSE (events.contains (name)) << name;

    for (const auto* name : { "Dry", "Pitch 1", "Gain 2", "Phaser Enable", "Filter Type IR2", "LFO Destination IR1-B" })
        EXPECT_TRUE (events.contains (name)) << name;
}

//==============================================================================
using Locks = EditorFixture;

TEST_F (Locks, ALockCoversWhatItsControlStandsFor)
{
    // Returns only the names that this lock added, sorted so that the order of the list does not
    // matter.
    const auto lock = [this] (const String& title, const juce::StringArray& path)
    {
        auto before = processor.parameterLocks.load();
        user().rightClick (find<juce::Component> (title));
        test::chooseMenuItem (path);
        refresh();

        auto added = processor.parameterLocks.load();
        added.strings.removeValuesIn (before.strings);
        added.sort (false);
        return added;
    };

    // The power switch is locked for good, and joins the list with the first change.
    EXPECT_EQ (lock ("Gain 1", { "Parameter Lock", "Lock" }), juce::StringArray ("Bypass", "Gain 1"));
    EXPECT_EQ (lock ("Convolution Mode", { "Lock" }), juce::StringArray ("Convolution Mode"));

    click ("LFOs");
    // One box edits both wave and phase, so a lock on it has to cover the two.
    EXPECT_EQ (lock ("LFO Phase IR2-A", { "Parameter Lock", "Lock" }),
               juce::StringArray ("LFO Phase IR2-A", "LFO Wave IR2-A"));

    click ("IR 2");
    const auto equaliser = lock ("EQ Enable 2", { "Lock" });
    EXPECT_EQ (equaliser.size(), 14);
    EXPECT_TRUE (
        std::ranges::all_of (equaliser, [] (const auto& name) { return name.matchesWildcard ("EQ * 2", false); }));
}

TEST_F (Locks, ARoutingKnobSharesItsLockWithTheSlotsKnob)
{
    automate ("Convolution Mode", parameter ("Convolution Mode").convertTo0to1 (2.0f));
    // Looked up before the routing page opens, because after that two knobs carry this title.
    auto& slotKnob = find<vortan::VortanKnob> ("Mix 1");
    user().click (find<ConvolutionModeGrahpic>());
    auto& page = find<RoutingWindow>();
    const auto isMixLocked = [this] { return processor.parameterLocks.load().contains ("Mix 1"); };

    for (const auto* name : { "Balance 1", "Mix 1", "Output 1", "Balance 2", "Mix 2", "Output 2" })
    {
        user().rightClick (test::find<vortan::VortanKnob> (page, name));
        EXPECT_EQ (test::menuTexts().joinIntoString ("|"), "Edit Value|-|Parameter Lock") << name;
        // Closes the menu so that the next knob can open its own.
        test::answerCancel();
    }

    for (auto* knob : { &test::find<vortan::VortanKnob> (page, "Mix 1"), &slotKnob })
    {
        // The first pass locks from the routing page and the second unlocks from the slot's knob;
        // after each, both knobs have to agree.
        const auto locking = ! isMixLocked();
        user().rightClick (*knob);
        test::chooseMenuItem ({ "Parameter Lock", locking ? "Lock" : "Unlock" });
        refresh();

        test::saveSnapshot (editor(), locking ? "routing-locked" : "routing-unlocked", 2.0f);
        EXPECT_EQ (isMixLocked(), locking);
        EXPECT_EQ (showsPadlock (test::find<vortan::VortanKnob> (page, "Mix 1")), locking);
        EXPECT_EQ (showsPadlock (slotKnob), locking);
    }
}

TEST_F (Locks, LockAllHoldsOutAgainstAPresetAndUnlockAllSparesThePowerSwitch)
{
    // Written before anything is moved, so loading it would pull the values below back if a lock
    // did not hold.
    const auto preset = writePreset ("Defaults").getFullPathName();
    const juce::StringArray moved { "Gain 2", "Chorus Enable", "Filter Type IR2", "EQ Band1 Gain 1",
                                    "LFO Phase IR1-B" };

    const auto lockMenu = [this] (const String& item)
    {
        // Any knob's menu would do, as these items act on all parameters and not just on the one
        // clicked.
        user().rightClick (find<juce::Slider> ("Mix 1"));
        test::chooseMenuItem ({ "Parameter Lock", item });
        refresh();
    };

    for (const auto& name : moved)
        automate (name, 1.0f);

    lockMenu ("Lock All");
    processor.loadPresetFile (preset);

    for (const auto& name : moved)
        EXPECT_EQ (valueOf (name), 1.0f) << name;

    lockMenu ("Unlock All");
    EXPECT_EQ (processor.parameterLocks.load(), juce::StringArray ("Bypass"));
}

TEST_F (Locks, ThoseOfALoadedStateReachTheOpenEditor)
{
    // A fresh instance starts with this lock, which gives the loaded state something to remove.
    EXPECT_TRUE (showsPadlock (find<juce::Slider> ("Wet")));

    test::Rig other;
    other.processor.parameterLocks.store ({ "Pitch 1" });
    juce::MemoryBlock state;
    other.processor.getStateInformation (state);

    processor.setStateInformation (state.getData(), (int) state.getSize());
    refresh();

    EXPECT_TRUE (showsPadlock (find<juce::Slider> ("Pitch 1")));
    // The loaded list replaces the old one and is not merged with it.
    EXPECT_FALSE (showsPadlock (find<juce::Slider> ("Wet")));
}
