/*
 * Drives an LFO shape box with simulated mouse input and checks its picture, its shape number and
 * what a host and its listeners hear. The box is tied to a real phase parameter, so drags show up
 * as host events, while a new shape is only announced by a change message. setShapeAndPhase brings
 * values in from outside and announces nothing.
 */
#include "panels/PanelFixture.h"
#include "panels/lfo/LFOBoxComponent.h"

namespace
{
struct LfoBox : PanelFixture
{
    LfoBox()
    {
        box->setBounds (0, 0, 116, 116);
        box->setPhaseParameter (&phase);
        box->addChangeListener (this);
        box->addActionListener (this);
        window.addAndMakeVisible (*box);
    }

    /** The level that the picture shows at a fraction of its width. The plot is 100 pixels square. */
    float levelAt (float position)
    {
        const auto picture = test::snapshot (*box);
        auto level = 0.0f;

        // Adds up the fill between the middle row 58 and the curve in one column: 30 opaque rows
        // above the middle give 30 * 0.02 = 0.6.
        for (int y = 0; y < picture.getHeight(); ++y)
            if (picture.getPixelAt (8 + juce::roundToInt (100.0f * position), y).getAlpha() > 140)
                level += y < 58 ? 0.02f : -0.02f;

        return level;
    }

    vortan::VortanParameterFloat& phase = *processor.parameters.lfos[2].phase;
    // The processor sits in the base fixture, so it outlives the box that holds its parameter,
    // even when a test deletes the box early.
    std::unique_ptr<LFOBoxComponent> box = std::make_unique<LFOBoxComponent>();
};
} // namespace

TEST_F (LfoBox, DrawsTheShapeFromItsStartPhase)
{
    // A level is the wave at position plus phase: the sine at 0.15 + 0.25 = 0.4 of a cycle is
    // 0.59. Shape 9 looks the same at either phase.
    const struct
    {
        int shape;
        float phase;
        std::array<float, 3> levels;
    } cases[] = {
        { 0, 0.0f, { 0.81f, 0.59f, -0.95f } }, { 0, 0.25f, { 0.59f, -0.81f, 0.31f } },
        { 2, 0.0f, { -0.7f, -0.2f, 0.6f } },   { 4, 0.5f, { -1.0f, -1.0f, 1.0f } },
        { 9, 0.0f, { 0.75f, -0.5f, 0.29f } },  { 9, 0.4f, { 0.75f, -0.5f, 0.29f } },
    };

    constexpr std::array positions { 0.15f, 0.4f, 0.8f };

    for (const auto& c : cases)
    {
        box->setShapeAndPhase (c.shape, c.phase);
        EXPECT_FALSE (repaintsOn ([&] { box->setShapeAndPhase (c.shape, c.phase); }));

        for (std::size_t i = 0; i < positions.size(); ++i)
            EXPECT_NEAR (levelAt (positions[i]), c.levels[i], 0.07f) << "case " << &c - cases << ", point " << i;
    }

    EXPECT_EQ (numChangeMessages, 0);
}

TEST_F (LfoBox, DraggingMovesThePhaseWithinOneCycleInOneGesture)
{
    // The drags add up, 100 pixels to a cycle: 0.25, then 0.75. The last two would reach -0.15 and
    // 1.5, and both give 0 rather than wrap to 0.85 or 0.5.
    for (const auto& [pixels, expected] : { std::pair { 25, 0.25f }, { 50, 0.75f }, { -90, 0.0f }, { 150, 0.0f } })
    {
        user.drag (*box, { pixels, 0 });
        EXPECT_NEAR (phase.getValue(), expected, 1.0e-5f) << pixels;
        EXPECT_EQ (takeHostEvents(), (HostEvents { { "LFO Phase IR1-B", "(v)" } }));
        EXPECT_FALSE (test::isDialogOpen());
    }

    user.press (*box);
    user.dragBy ({ 10, 0 });
    // The button is still down, so the ")" can only come from the box's destruction.
    box.reset();
    EXPECT_EQ (takeHostEvents(), (HostEvents { { "LFO Phase IR1-B", "(v)" } })) << "closed in the middle of a drag";
}

TEST_F (LfoBox, TheWheelStepsThroughTheShapesAndStopsAtTheEnds)
{
    user.wheel (*box, 0.1f);
    EXPECT_EQ (box->getShape(), 0);

    for (int step = 1; step <= 10; ++step)
    {
        user.wheel (*box, -0.1f);
        EXPECT_EQ (box->getShape(), std::min (step, 9));
    }

    // One message per turn, including the two turns that change nothing at shapes 0 and 9.
    EXPECT_EQ (numChangeMessages, 11);
}

TEST_F (LfoBox, AClickOffersTheShapesAndAChoiceOutlastsAStaleValue)
{
    user.click (*box);
    EXPECT_EQ (test::menuTexts().joinIntoString ("|"),
               "Sine|Triangle|Square|-|Saw Up|Saw Down|-|Sine Up|Sine Down|-|Exp Up|Exp Down|-|S&H");
    EXPECT_TRUE (test::menuItem ({ "Sine" }).isTicked);
    EXPECT_FALSE (test::menuItem ({ "Square" }).isTicked);

    // No messages run in between, or on a busy machine the box's patience might run out first.
    test::openDialog().chooseItem (test::menuItem ({ "Square" }));
    // Plays a refresh that still carries the shape from before the choice. Taking it would make
    // the picture jump back.
    box->setShapeAndPhase (0, 0.0f);
    EXPECT_EQ (box->getShape(), 4);

    // The condition itself repeats the refresh, because the box accepts an outside value again
    // only after some time. The one message stems from the choice.
    EXPECT_TRUE (test::waitUntil (
        [this]
        {
            box->setShapeAndPhase (1, 0.0f);
            return box->getShape() == 1 && numChangeMessages == 1;
        }));
    EXPECT_EQ (takeHostEvents(), HostEvents());
}

TEST_F (LfoBox, TheRightButtonOnlyOffersTheLock)
{
    user.drag (*box, { 30, 0 }, {}, test::User::right);
    test::chooseMenuItem ({ "Parameter Lock", "Lock" });
    test::deliverMessages();

    EXPECT_TRUE (box->isLocked());
    EXPECT_EQ (actionMessages, juce::StringArray ("LockParameterUpdate"));
    EXPECT_EQ (takeHostEvents(), HostEvents());
    EXPECT_FALSE (test::isDialogOpen());
}
