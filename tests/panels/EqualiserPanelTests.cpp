/*
 * Plays the user and the host against the equaliser panel of the second slot, then reads back
 * parameters, host events, handle positions and painted pixels. Values set as the host would set
 * them reach the picture only through an update call, while drags and wheel turns go from a handle
 * to its parameters. Taking the host events between steps keeps each expectation limited to the
 * latest gesture.
 */
#include "panels/PanelFixture.h"
#include "panels/equaliser/EQWrapperEditor.h"
#include "support/Signals.h"

namespace
{
// The panel is 412 x 216: three decades span 399 pixels from x = 6.5, and 40 dB span 156.75 about y = 108.
constexpr int pixelsPerDecade = 133;
constexpr float pixelsPerDecibel = 3.91875f;

// Turns a frequency and a gain into the pixel where the graph should show them: 2000 Hz at 10 dB
// is (272.5, 68.8) before rounding. A different panel size needs other constants.
juce::Point<int> pointOf (float hertz, float decibels)
{
    return juce::Point { 6.5f + pixelsPerDecade * std::log10 (hertz / 20.0f), 108.0f - pixelsPerDecibel * decibels }
        .roundToInt();
}

struct EqualiserPanel : PanelFixture
{
    EqualiserPanel() { open(); }

    // Kept apart from the constructor so that a test can put the panel back after taking it out of
    // the window. Attaching again also renews the listener.
    void open()
    {
        window.addAndMakeVisible (panel);
        panel.setSize (412, 216);
        panel.attachParameters (slot.eq, *slot.eqEnable, this);
    }

    // The gain is ignored for the outer two bands, which are not peaks. For the others, leaving it
    // out sets 0 dB.
    void setBand (std::size_t band, float hertz, float decibels = 0.0f)
    {
        automate (frequency (band), hertz);

        if (eq::isPeak (band))
            automate (gain (band), decibels);

        panel.updateFromParameters();
    }

    juce::Component& handle (std::size_t band)
    {
        // The handles have to be the graph's first children, in the order of the bands, or a test
        // would grab the wrong one.
        return *test::find<FilterGraph> (panel).getChildComponent ((int) band);
    }
    vortan::VortanParameterFloat& frequency (std::size_t band) const { return *slot.eq[eq::frequencyIndex (band)]; }
    vortan::VortanParameterFloat& gain (std::size_t band) const { return *slot.eq[eq::gainIndex (band)]; }
    vortan::VortanParameterFloat& q (std::size_t band) const { return *slot.eq[eq::qIndex (band)]; }

    bool isFilledAt (float hertz, float decibels)
    {
        // The point is measured on the panel but looked up in the graph's own picture, so the two
        // have to share their top left corner.
        const auto point = pointOf (hertz, decibels);
        return test::snapshot (test::find<FilterGraph> (panel)).getPixelAt (point.x, point.y).getAlpha() > 0;
    }

    const SlotParameters& slot = processor.parameters.slots[1];
    EQWrapperEditor& panel = *processor.eqEditors[1];
};
} // namespace

TEST_F (EqualiserPanel, EachHandleMovesItsOwnBandInOneGesture)
{
    const std::array names { "HighPass", "Band1", "Band2", "Band3", "LowPass" };

    for (std::size_t band = 0; band < eq::numBands; ++band)
    {
        const auto stem = "EQ " + juce::String (names[band]);
        SCOPED_TRACE (stem);
        const auto home = frequency (band).get();

        setBand (band, 50.0f);
        // 133 pixels are one decade, from 50 to 500 Hz, and 47 pixels upwards are about 12 dB. The
        // outer bands must ignore the vertical part.
        user.drag (handle (band), { pixelsPerDecade, -47 });
        EXPECT_NEAR (frequency (band).get(), 500.0f, 0.1f);
        HostEvents expected { { stem + " Freq 2", "(v)" } };

        if (eq::isPeak (band))
        {
            EXPECT_NEAR (gain (band).get(), 47.0f / pixelsPerDecibel, 0.01f);
            expected[stem + " Gain 2"] = "(v)";
        }

        EXPECT_EQ (takeHostEvents(), expected);

        user.wheel (handle (band), 1.0f);
        // Q runs from 0.1 to 10 along a square. Its default of 0.71 sits at 0.248226 of the way
        // and one wheel step adds a quarter, which makes about 2.56.
        EXPECT_NEAR (q (band).get(), 0.1f + 9.9f * juce::square (0.248226f + 0.25f), 0.001f);
        EXPECT_EQ (takeHostEvents(), (HostEvents { { stem + " Q 2", "(v)" } }));
        // Returns the band to its old frequency and 0 dB, so the next one meets the same layout.
        // Its Q stays changed.
        setBand (band, home);
    }
}

TEST_F (EqualiserPanel, AHandleStopsAtTheEndsOfItsRangesAndADoubleClickResetsIt)
{
    // The frequency scale is only 399 pixels wide and 24 dB is about 94 pixels, so this drag
    // overshoots both ranges. Nine wheel steps do the same for Q.
    user.drag (handle (2), { 600, -400 });
    user.wheel (handle (2), 9.0f);
    EXPECT_FLOAT_EQ (frequency (2).get(), 20000.0f);
    EXPECT_FLOAT_EQ (gain (2).get(), 24.0f);
    EXPECT_FLOAT_EQ (q (2).get(), 10.0f);

    user.drag (handle (2), { -600, 400 });
    EXPECT_FLOAT_EQ (frequency (2).get(), 20.0f);
    EXPECT_FLOAT_EQ (gain (2).get(), -24.0f);
    // Drops the events of the drags and the wheel, leaving those of the double click to be
    // compared alone.
    takeHostEvents();

    user.doubleClick (handle (2));
    EXPECT_NEAR (frequency (2).get(), 600.0f, 0.01f);
    EXPECT_FLOAT_EQ (gain (2).get(), 0.0f);
    EXPECT_NEAR (q (2).get(), 0.71f, 0.0001f);
    EXPECT_EQ (takeHostEvents(),
               (HostEvents { { "EQ Band2 Freq 2", "(v)" }, { "EQ Band2 Gain 2", "(v)" }, { "EQ Band2 Q 2", "(v)" } }));
}

TEST_F (EqualiserPanel, DrawsTheHostsValuesWithoutWritingThemAndThenRests)
{
    // A Q of 10 would raise a bump of 20 dB at the cutoff of both outer bands. That makes it plain
    // whether they are drawn while they rest at the ends of their range.
    automate (q (0), 10.0f);
    automate (q (4), 10.0f);
    setBand (1, 300.0f, 12.0f);
    EXPECT_LE (handle (1).getBounds().getCentre().getDistanceFrom (pointOf (300.0f, 12.0f)), 1);
    // The area between the curve and the 0 dB line is filled, so under a peak of 12 dB the point
    // at 9 dB is covered and the one at 15 dB is not.
    EXPECT_TRUE (isFilledAt (300.0f, 9.0f));
    EXPECT_FALSE (isFilledAt (300.0f, 15.0f));
    EXPECT_FALSE (isFilledAt (21.0f, 6.0f)) << "a high-pass at its lowest is out of the sound";
    EXPECT_FALSE (isFilledAt (19800.0f, 6.0f)) << "and so is a low-pass at its highest";

    setBand (4, 5000.0f);
    EXPECT_TRUE (isFilledAt (5000.0f, 15.0f));
    EXPECT_TRUE (isFilledAt (15000.0f, -15.0f));

    // Updating with unchanged values must not paint again.
    EXPECT_FALSE (repaintsOn ([this] { panel.updateFromParameters(); }));
    EXPECT_EQ (takeHostEvents(), HostEvents());

    panel.setSize (600, 300);
    EXPECT_NEAR (handle (4).getBounds().getCentreY(), 150, 1);
}

TEST_F (EqualiserPanel, ShowsModulatedValuesButNeverWritesThemIntoTheParameters)
{
    eq::Values modulated;
    std::ranges::transform (slot.eq, modulated.begin(), &vortan::VortanParameterFloat::get);
    modulated[eq::frequencyIndex (1)] = 60.0f;
    modulated[eq::qIndex (1)] = 5.0f;
    // 1 Hz lies below the scale and would put the handle about 166 pixels left of the panel, so it
    // has to be held at the edge.
    modulated[eq::frequencyIndex (0)] = 1.0f;

    panel.updateFromModulatedValues (modulated);
    EXPECT_LE (handle (1).getBounds().getCentre().getDistanceFrom (pointOf (60.0f, 0.0f)), 1);
    EXPECT_TRUE (panel.getLocalBounds().contains (handle (0).getBounds().getCentre()));

    // The LFO goes on between the press and the drag, and during the drag.
    user.press (handle (1));
    modulated[eq::frequencyIndex (1)] = 62.0f;
    panel.updateFromModulatedValues (modulated);
    user.dragBy ({ 0, -30 });
    const auto held = handle (1).getBounds();
    panel.updateFromModulatedValues (modulated);
    EXPECT_EQ (handle (1).getBounds(), held);

    user.release();
    // Only the gain was dragged. A frequency event here would mean that the modulated 60 or 62 Hz
    // had been written into the parameter.
    EXPECT_EQ (takeHostEvents(), (HostEvents { { "EQ Band1 Gain 2", "(v)" } }));
}

TEST_F (EqualiserPanel, WhileItIsOffOnlyTheSwitchTakesTheMouse)
{
    // The high-pass and the low-pass rest on the panel's edges: each is pressed on its outermost column.
    const auto pressPoint = [this] (std::size_t band)
    {
        const auto& bounds = handle (band).getBounds();
        // Handles at the edges reach beyond the panel, where no click arrives. Subtracting the
        // handle's x turns a panel column into the handle's own: with x = -8, column 0 is 8.
        const auto x = band == eq::highPass  ? -bounds.getX()
                       : band == eq::lowPass ? panel.getWidth() - 1 - bounds.getX()
                                             : bounds.getWidth() / 2;
        return juce::Point { x, bounds.getHeight() / 2 };
    };

    // The equaliser starts switched on, so the first click turns it off and the second turns it on
    // again.
    for (const auto isOn : { false, true })
    {
        user.click (panel.getEnableButton());
        panel.updateFromParameters();
        EXPECT_EQ (slot.eqEnable->get(), isOn);
        EXPECT_EQ (takeHostEvents(), (HostEvents { { "EQ Enable 2", "(v)" } }));

        for (const auto band : { eq::highPass, std::size_t { 2 }, eq::lowPass })
        {
            // The low-pass rests at the right end and can only move left, the others are dragged
            // right.
            user.drag (handle (band), { band == eq::lowPass ? -20 : 20, 20 }, pressPoint (band));
            EXPECT_EQ (takeHostEvents().empty(), ! isOn) << "band " << band;
        }
    }
}

TEST_F (EqualiserPanel, LeavingTheWindowEndsTheGestureTheSpectrumAndTheListening)
{
    EXPECT_NE (panel.getVisibleSpectroscope(), nullptr);
    panel.setVisible (false);
    EXPECT_EQ (panel.getVisibleSpectroscope(), nullptr);
    panel.setVisible (true);

    user.press (handle (2));
    user.dragBy ({ 30, 0 });
    // The gesture has to be closed by the removal itself, as the events are taken before the
    // button is released.
    window.removeChildComponent (&panel);
    EXPECT_EQ (takeHostEvents(), (HostEvents { { "EQ Band2 Freq 2", "(v)" } }));
    EXPECT_EQ (panel.getVisibleSpectroscope(), nullptr);

    // This message must not reach the listener: the list compared below holds nothing but the one
    // from the menu.
    panel.getEnableButton().sendActionMessage ("to a closed window");
    user.release();

    open();
    user.rightClick (panel.getEnableButton());
    test::chooseMenuItem ({ "Lock" });
    // Action messages are delivered asynchronously, so the queue has to run before the list is
    // compared.
    test::deliverMessages();
    EXPECT_EQ (actionMessages, juce::StringArray ("LockParameterUpdate"));
    EXPECT_NE (panel.getVisibleSpectroscope(), nullptr);
}

TEST_F (EqualiserPanel, AToneThroughTheSlotPeaksOverItsFrequencyAtEverySampleRate)
{
    constexpr int blockSize = 512;
    auto& spectrum = test::find<SpectroscopeComponent> (panel);
    automate (*processor.parameters.convolutionMode, (float) ConvolutionMode::parallel);

    /** Where the spectrum is tallest, on the panel. */
    const auto findPeak = [&]() -> std::optional<juce::Point<int>>
    {
        const auto picture = test::snapshot (spectrum);

        // Rows are searched from the top, so the first painted pixel belongs to the tallest point.
        // A spectrum that has sunk into the lower half counts as gone.
        for (int y = 0; y < picture.getHeight() / 2; ++y)
            for (int x = 0; x < picture.getWidth(); ++x)
                if (picture.getPixelAt (x, y).getAlpha() > 0)
                    return spectrum.getPosition().translated (x, y);

        return std::nullopt;
    };

    for (const auto& [sampleRate, hertz] : { std::pair { 44100.0, 10000.0f }, { 96000.0, 1500.0f } })
    {
        // The file has the same rate as the processor, so it needs no resampling.
        processor.setIRFile (1, test::writeAudio ("room.wav", test::impulse (2, 64), sampleRate).getFullPathName());
        processor.prepareToPlay (sampleRate, blockSize);
        panel.setSize (panel.getWidth(), panel.getHeight() + 1); // A layout must not lose the rate.

        auto tone = test::sine (2, 64 * blockSize, hertz, sampleRate);
        juce::MidiBuffer midi;
        panel.setVisible (false);

        // The first half lets the fades pass unseen.
        for (int start = 0; start < tone.getNumSamples(); start += blockSize)
        {
            panel.setVisible (start >= tone.getNumSamples() / 2);
            // This buffer refers to the tone's own memory, so each block is processed in place
            // without a copy.
            test::Audio block (tone.getArrayOfWritePointers(), 2, start, blockSize);
            processor.processBlock (block, midi);
        }

        std::optional<juce::Point<int>> peak;
        ASSERT_TRUE (test::waitUntil ([&] { return (peak = findPeak()).has_value(); }));
        EXPECT_NEAR (peak->x, pointOf (hertz, 0.0f).x, 2) << sampleRate;
        // The old peak has to fall away first, or the next round could find it in place of its
        // own.
        ASSERT_TRUE (test::waitUntil ([&] { return ! findPeak().has_value(); }));
    }
}
