/*
 * Operates the simulator page with simulated mouse input and compares its controls with the room
 * in the processor's renderer, in both directions. Edits made on the page are read back from the
 * renderer, and rooms given to the renderer are read back from the page. The later tests follow
 * GENERATE and AUTO GENERATE to the file in a slot, including renders that are stopped, overtaken
 * by a loaded state or joined by a new edit. Since automatic renders start after a delay, those
 * tests let the timers run out before they conclude that nothing happened.
 */
#include "PageFixture.h"

#include "core/AudioFileReading.h"
#include "services/BuildSettings.h"
#include "support/DialogAnswers.h"
#include "support/Signals.h"
#include "support/Snapshots.h"
#include "support/StateBytes.h"
#include "synthesis/pages/IRSpaceSimulator.h"

namespace
{
class SimulatorPage : public PageFixture<IRSpaceSimulator>
{
protected:
    // Starts from the current room, so values that are not listed stay as they are. The changes
    // arrive together in one setParameters call, as a loaded room does, which the page must tell
    // apart from an edit by the user.
    void loadRoom (std::initializer_list<std::pair<RoomKey, double>> changes)
    {
        auto tree = renderer.getParameters();

        for (const auto& [key, value] : changes)
            setRoomValue (tree, key, value);

        renderer.setParameters (tree);
        test::deliverMessages();
    }

    /** A concrete cube of 50 m at 192 kHz, which takes seconds. */
    void loadSlowRoom()
    {
        using enum RoomKey;
        loadRoom ({ { roomX, 50 }, { roomY, 50 }, { roomZ, 50 }, { sampleRate, 192000 } });
        // Adds to the first call, whose sizes and rate are kept.
        loadRoom ({ { wall1, 0 }, { wall2, 0 }, { wall3, 0 }, { wall4, 0 }, { wall5, 0 }, { wall6, 0 } });
    }

    // Edits whichever wall the cube has selected at that moment. The click opens the box's menu,
    // which has to be open before an item can be chosen.
    void chooseMaterial (const juce::String& name)
    {
        user->click (find<vortan::VortanBox>());
        test::chooseMenuItem ({ name });
        test::deliverMessages();
    }

    void slide (const juce::String& slider, double value)
    {
        // A synchronous notification runs the slider's listeners before setValue returns.
        find<juce::Slider> (slider).setValue (value, juce::sendNotificationSync);
    }

    // The processor's own renderer, so the tests and the page work on the same room.
    BackgroundProcess& renderer = processor.roomSimulator;
};
} // namespace

TEST_F (SimulatorPage, EveryControlEditsItsOwnValueAndFollowsIt)
{
    test::saveSnapshot (*page, "simulator", 2.0f);

    using enum RoomKey;
    // The labels do not follow the axis names: "ROOM H" edits roomY and "ROOM L" edits roomZ.
    const std::pair<const char*, RoomKey> sliders[] {
        { "SOURCE X", sourceX },     { "SOURCE Y", sourceY },
        { "SOURCE Z", sourceZ },     { "LISTENER X", listenerX },
        { "LISTENER Y", listenerY }, { "LISTENER Z", listenerZ },
        { "ROOM W", roomX },         { "ROOM H", roomY },
        { "ROOM L", roomZ },         { "Reflection depth", reflectionDepth },
    };

    for (const auto& [name, key] : sliders)
    {
        auto& slider = find<juce::Slider> (name);
        auto expected = renderer.getParameters();

        user->drag (slider, { 10, 0 }, juce::Point (slider.getWidth() * 4 / 5, slider.getHeight() / 2));
        EXPECT_GT (renderer.getValue (key), getRoomValue (expected, key) + 1.0) << name;

        // Only this slider's key is carried over, so a control that changes another value as well
        // fails the comparison.
        setRoomValue (expected, key, renderer.getValue (key));
        EXPECT_TRUE (renderer.getParameters().isEquivalentTo (expected)) << name;

        // The opposite direction: the value changes in the renderer and the slider has to follow.
        loadRoom ({ { key, 7.0 } });
        EXPECT_NEAR (slider.getValue(), 7.0, 0.001) << name;
    }

    click ("STEREO");
    EXPECT_FALSE (renderer.getRoom().spatialMode);
    EXPECT_TRUE (renderer.getRoom().lateReflections);

    // The click above turned stereo off. Turning it on in the renderer alone shows that the button
    // follows, and that the next click does not write an old setting back.
    loadRoom ({ { spatialMode, 1.0 } });
    click ("LATE REFLECTIONS");
    EXPECT_TRUE (find<juce::Button> ("STEREO").getToggleState());
    EXPECT_FALSE (renderer.getRoom().lateReflections);
}

TEST_F (SimulatorPage, LoadingARoomWritesNothingBackButShrinkingOneMovesWhatIsOutside)
{
    // The width grows from about 14.6 to 48, so the source may now lie between -24 and 24. If its
    // slider took the value before the wider range, -23 would be cut to about -7.3.
    loadRoom ({ { RoomKey::roomX, 48.0 }, { RoomKey::sourceX, -23.0 }, { RoomKey::reflectionDepth, 0.0 } });

    EXPECT_NEAR (find<juce::Slider> ("SOURCE X").getValue(), -23.0, 0.001);
    EXPECT_EQ (renderer.getValue (RoomKey::sourceX), -23.0);
    EXPECT_EQ (renderer.getValue (RoomKey::reflectionDepth), 0.0);
    test::saveSnapshot (*page, "simulator-wide-room", 2.0f);

    // This time the width changes through its slider, as an edit. A width of 10 reaches from -5 to
    // 5, so the source moves from -23 to -5 while the listener at 3.18 stays.
    slide ("ROOM W", 10.0);
    outwaitTimers();

    EXPECT_NEAR (renderer.getValue (RoomKey::roomX), 10.0, 0.001);
    EXPECT_NEAR (renderer.getValue (RoomKey::sourceX), -5.0, 0.001);
    EXPECT_NEAR (renderer.getValue (RoomKey::listenerX), 3.18, 0.001);
}

TEST_F (SimulatorPage, TheRingsAreDraggedWithinTheRoomAndTheWheelMovesTheLastOneInDepth)
{
    auto& plane = find<PositionPlane>();
    const auto before = renderer.getRoom();
    const auto pointOf = [&] (RoomVector position) { return plane.projectOntoFront (position).roundToInt(); };

    // The front view mirrors x: a drag of 10 pixels to the left raises it. The 1000 pixels upwards
    // end at the ceiling, half the height above the middle.
    user->drag (plane, { -10, -1000 }, pointOf (before.source));
    // The wheel acts on the ring dragged last; a movement of 0.25 adds 0.5 to its z.
    user->wheel (plane, 0.25f);
    const auto moved = renderer.getRoom();

    EXPECT_GT (moved.source[0], before.source[0] + 0.5f);
    EXPECT_EQ (moved.source[1], before.size[1] / 2.0f);
    EXPECT_NEAR (moved.source[2], before.source[2] + 0.5f, 0.001f);

    // Starts 11 pixels beside the listener's middle, which takes hold of no ring. The wheel then
    // moves neither, not even the source that was dragged before.
    user->drag (plane, { 20, 20 }, pointOf (before.listener).translated (11, 0));
    user->wheel (plane, 0.25f);

    EXPECT_EQ (renderer.getRoom().source, moved.source);
    EXPECT_EQ (renderer.getRoom().listener, before.listener);
}

TEST_F (SimulatorPage, TheCubeChoosesWhichWallTheBoxEdits)
{
    auto& cube = find<MaterialDropdownSwitcher>();
    EXPECT_EQ (find<vortan::VortanBox>().getText(), "Heavy Curtains");

    // A right click steps backwards, from wall 1 round to wall 6, which becomes Concrete (0).
    user->rightClick (cube);
    chooseMaterial ("Concrete");

    // Three steps forwards lead from wall 6 over 1 and 2 to wall 3, whose Light Curtains become
    // Drywall (10).
    for (int step = 0; step < 3; ++step)
        user->click (cube);

    EXPECT_EQ (find<vortan::VortanBox>().getText(), "Light Curtains");
    test::saveSnapshot (*page, "simulator-ceiling", 2.0f);
    chooseMaterial ("Drywall");

    EXPECT_EQ (renderer.getRoom().wallMaterials, (std::array { 8, 8, 10, 7, 8, 0 }));
}

TEST_F (SimulatorPage, TheFileHasTheRoomsRateAndChannels)
{
    loadRoom ({ { RoomKey::sampleRate, 48000.0 }, { RoomKey::spatialMode, 0.0 } });
    click ("GENERATE");
    // A file in the slot does not yet mean that the page has finished, so both are awaited.
    ASSERT_TRUE (test::waitUntil ([&] { return fileInSlot (0).exists() && ! isBusy(); }));

    const auto content = readImpulseResponseFile (fileInSlot (0)).value();
    EXPECT_EQ (content.sampleRate, 48000.0);
    EXPECT_EQ (content.samples.getNumChannels(), 1);
}

TEST_F (SimulatorPage, StoppingOrClosingGivesUpTheRenderAndKeepsTheOldFile)
{
    getDefaultResponseFile().replaceWithText ("old");
    // A quick render could finish before STOP or the reopening, and would then replace the old
    // file.
    loadSlowRoom();

    click ("GENERATE");
    click ("STOP");
    EXPECT_FALSE (isBusy());

    click ("GENERATE");
    openPage();
    // Gives a result that was still on its way the chance to arrive before the checks.
    test::deliverMessages();

    EXPECT_FALSE (isBusy());
    EXPECT_FALSE (renderer.isRendering());
    EXPECT_EQ (fileInSlot (0), juce::File());
    EXPECT_EQ (getDefaultResponseFile().loadFileAsString(), "old");
}

TEST_F (SimulatorPage, AStateTakenOverMeanwhileKeepsItsResponses)
{
    const auto projectResponse = test::writeAudio ("project.wav", test::impulse (2, 100), 44100.0);
    processor.setIRFile (0, projectResponse.getFullPathName());
    const auto project = test::getState (processor);

    const auto takeOverDuring = [&] (const std::function<void()>& startRender)
    {
        // The slot is emptied first, so only the restored state can bring the project's response
        // back.
        processor.setIRFile (0, {});
        startRender();
        test::setState (processor, project);

        // An automatic render begins after a delay, so isBusy could be false merely because it has
        // not started yet.
        outwaitTimers();
        ASSERT_TRUE (test::waitUntil ([&] { return ! isBusy(); }));
        test::deliverMessages();
        EXPECT_EQ (fileInSlot (0), projectResponse);
    };

    takeOverDuring ([&] { click ("GENERATE"); });

    click ("AUTO GENERATE");
    takeOverDuring ([&] { chooseMaterial ("Plywood"); });

    // An edit after the state is rendered, although the delay began before it.
    chooseMaterial ("Plywood");
    test::setState (processor, project);
    chooseMaterial ("Concrete");
    EXPECT_TRUE (waitForLoad());
}

TEST_F (SimulatorPage, AutoGenerateRendersEditsEvenDuringARenderButNotALoadedRoom)
{
    click ("AUTO GENERATE");
    loadRoom ({ { RoomKey::roomZ, 20.0 } });
    outwaitTimers();
    EXPECT_FALSE (getDefaultResponseFile().exists());

    chooseMaterial ("Plywood");
    ASSERT_TRUE (waitForLoad());

    // This render lasts longer than the page's delay, however fast the machine is.
    const auto release = std::make_shared<juce::WaitableEvent>();
    // The callback blocks until the signal, which keeps isRendering true. It shares ownership of
    // the event, so the event lives as long as the callback needs it.
    renderer.startRender ([release] (const auto&, double) { release->wait(); });
    click ("STEREO");
    // The delay runs out while the renderer is still occupied, so the page must remember the edit
    // until the signal below frees it.
    outwaitTimers();
    release->signal();

    ASSERT_TRUE (waitForLoad());
    // One channel proves that the file was rendered after STEREO was switched off, not by an
    // earlier render.
    EXPECT_EQ (openImpulseResponseFile (fileInSlot (0))->numChannels, 1u);
}

TEST_F (SimulatorPage, TheVendorsMenuIsEnabledOnlyWithAnAddress)
{
    user->click (find<VendorComponent>());

    // The expectation is read from the build settings, so the test suits builds with and without
    // an address.
    EXPECT_EQ (test::menuItem ({ "Visit vendor website" }).isEnabled,
               buildSettings::hasAddress (buildSettings::WebPage::roomVendor));
}
