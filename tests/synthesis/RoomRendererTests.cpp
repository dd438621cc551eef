/*
 * Checks how a BackgroundProcess stores a room as a value tree and renders it away from the
 * calling thread. The tree tests write through setValue or setParameters and read back through
 * getValue, getParameters and getRoom, comparing with a known text, number or tree. The render
 * tests start a job and then change a value or cancel while it may still be running. Each test
 * builds its own renderer, so no room carries over.
 */
#include "support/Test.h"
#include "synthesis/room/BackgroundProcess.h"

#include <thread>

namespace
{
juce::ValueTree storedRoom (const juce::String& children)
{
    // Children that do not parse spoil the complete text, and fromXml then returns an invalid
    // tree. That is how the "<broken" row below reaches setParameters.
    return juce::ValueTree::fromXml ("<params>" + children + "</params>");
}

/** Takes seconds to render. */
void makeRoomHuge (BackgroundProcess& renderer)
{
    // Adding an index to a key relies on the axis keys, and likewise the wall keys, being
    // consecutive in RoomKey.
    for (size_t axis = 0; axis < numRoomAxes; ++axis)
        renderer.setValue (RoomKey::roomX + axis, 50.0);

    for (size_t wall = 0; wall < numRoomWalls; ++wall)
        renderer.setValue (RoomKey::wall1 + wall, 0.0);
}
} // namespace

TEST (RoomTree, HasTheStoredFormAndSurvivesItsText)
{
    BackgroundProcess first, second;
    // More digits than a float can hold, so a detour through float would make the two trees
    // differ.
    first.setValue (RoomKey::sourceY, 1.2345678901234);
    first.setValue (RoomKey::wall6, 3.0);
    first.setValue (RoomKey::spatialMode, 0.0);

    const auto xml = first.getParameters().createXml();
    const auto textOf = [&] (const char* child)
    { return xml->getChildByName (child)->toString (juce::XmlElement::TextFormat().singleLine().withoutHeader()); };

    EXPECT_EQ (xml->getTagName(), "params");
    // Listener, source and room have three axes each, and there are six walls and four single
    // values: 9 + 6 + 4 = 19.
    EXPECT_EQ (xml->getNumChildElements(), 19);
    EXPECT_EQ (textOf ("room_x"), R"(<room_x value="14.59259965662204" min_value="1.0" max_value="50.0"/>)");
    // The text is compared character by character, so the depth must stay an integer ("10")
    // although its limits are doubles ("0.0").
    EXPECT_EQ (textOf ("reflection_depth"), R"(<reflection_depth value="10" min_value="0.0" max_value="50.0"/>)");
    EXPECT_EQ (textOf ("wall_6_mat"), R"(<wall_6_mat value="3"/>)");
    EXPECT_EQ (textOf ("late_reflections"), R"(<late_reflections value="1"/>)");

    second.setParameters (juce::ValueTree::fromXml (xml->toString()));
    EXPECT_TRUE (second.getParameters().isEquivalentTo (first.getParameters()));
}

TEST (RoomTree, HoldsStoredValuesToTheirRanges)
{
    struct Case
    {
        const char* child;
        RoomKey key;
        double expected;
    };

    // A finite value outside its range lands on the nearest limit: material 11 becomes 10 and a
    // rate of 0 becomes 22050. "nan", "inf" and a child without a value get a fallback instead,
    // such as 44100 for the rate. A stored min_value has no say: 2 stays 2 under a minimum of 5.
    const Case cases[] {
        { R"(<room_x value="2" min_value="5"/>)", RoomKey::roomX, 2.0 },
        { R"(<room_y value="0"/>)", RoomKey::roomY, 1.0 },
        { R"(<room_z value="nan"/>)", RoomKey::roomZ, 14.48169965942361 },
        { R"(<source_x value="-1e30"/>)", RoomKey::sourceX, -25.0 },
        { R"(<wall_1_mat value="11"/>)", RoomKey::wall1, 10.0 },
        { R"(<wall_2_mat value="-1"/>)", RoomKey::wall2, 0.0 },
        { R"(<reflection_depth value="99999999999"/>)", RoomKey::reflectionDepth, 50.0 },
        { R"(<sample_rate value="0"/>)", RoomKey::sampleRate, 22050.0 },
        { R"(<sample_rate value="inf"/>)", RoomKey::sampleRate, 44100.0 },
        { R"(<spatial_mode value="true"/>)", RoomKey::spatialMode, 1.0 },
        { R"(<late_reflections value="0"/>)", RoomKey::lateReflections, 0.0 },
        { R"(<reflection_depth/><unknown value="3"/>)", RoomKey::reflectionDepth, 10.0 },
        { "<broken", RoomKey::wall3, 9.0 },
    };

    for (const auto& [child, key, expected] : cases)
    {
        BackgroundProcess renderer;
        renderer.setParameters (storedRoom (child));

        auto wanted = createDefaultRoomParameters();
        setRoomValue (wanted, key, expected);

        EXPECT_EQ (renderer.getValue (key), expected) << child;
        // Comparing the complete tree also shows that values absent from the text have their
        // defaults and that the unknown child is dropped.
        EXPECT_TRUE (renderer.getParameters().isEquivalentTo (wanted)) << child;
    }
}

TEST (RoomTree, KeepsAPositionOutsideTheRoomButRendersItAtTheWall)
{
    BackgroundProcess renderer;
    renderer.setParameters (storedRoom (R"(<listener_y value="20"/><room_y value="10"/>)"));

    // Positions count from the middle of the room, so a height of 10 reaches from -5 to 5. The
    // stored 20 is kept, and only getRoom limits it to 5.
    EXPECT_EQ (renderer.getValue (RoomKey::listenerY), 20.0);
    EXPECT_EQ (renderer.getRoom().listener[1], 5.0f);
}

TEST (RoomTree, IsNeverSeenHalfReplacedByAnotherThread)
{
    BackgroundProcess renderer;
    // Both sides get the same length, so a mixture of two rooms shows up as unequal sizes.
    const auto cube = [] (const juce::String& side)
    { return storedRoom ("<room_x value='" + side + "'/><room_z value='" + side + "'/>"); };

    renderer.setParameters (cube ("3"));

    // Declared after the renderer and the lambda it uses, so its destructor stops and joins the
    // thread before either is gone, even when the assertion leaves the test early.
    const std::jthread host (
        [&] (std::stop_token stop)
        {
            for (int i = 0; ! stop.stop_requested(); ++i)
                renderer.setParameters (cube (i % 2 == 0 ? "7" : "3"));
        });

    for (int i = 0; i < 2000; ++i)
    {
        // Both sizes come from a single getParameters call. Two getValue calls could fall on
        // either side of a replacement and differ rightly.
        const auto room = readRoomParameters (renderer.getParameters());
        ASSERT_EQ (room.size[0], room.size[2]);
    }
}

TEST (BackgroundProcess, RendersTheRoomAsItStoodAtTheStart)
{
    BackgroundProcess renderer;
    renderer.setValue (RoomKey::spatialMode, 0.0);
    renderer.setValue (RoomKey::sampleRate, 48000.0);

    // The callback writes these on another thread while the test goes on.
    std::atomic<int> channels = 0, rate = 0;
    renderer.startRender (
        [&] (const juce::AudioBuffer<float>& response, double sampleRate)
        {
            channels = response.getNumChannels();
            rate = int (sampleRate);
        });

    // Changed after the start, so a render that read the live value would deliver two channels
    // instead of one.
    renderer.setValue (RoomKey::spatialMode, 1.0);

    // The checks below rely on isRendering staying true until the callback has returned.
    ASSERT_TRUE (test::waitUntil ([&] { return ! renderer.isRendering(); }));
    EXPECT_EQ (channels, 1);
    EXPECT_EQ (rate, 48000);
}

TEST (BackgroundProcess, ACancelledRenderDeliversNothing)
{
    BackgroundProcess renderer;
    // The render has to be too long to finish before the cancel, or it would reach the failing
    // callback.
    makeRoomHuge (renderer);
    renderer.setValue (RoomKey::sampleRate, 192000.0);

    renderer.startRender ([] (const auto&, double) { ADD_FAILURE(); });
    renderer.cancelRender();

    // There is no waiting here: the render must be over by the time cancelRender returns.
    EXPECT_FALSE (renderer.isRendering());
}
