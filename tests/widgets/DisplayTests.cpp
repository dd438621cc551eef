/*
 * Measures displays by the pixels they draw: a snapshot is reduced to the rectangle around its
 * ink, and its position is compared with one calculated from the input. Tests narrow the search to
 * a strip or a single column to keep axes and frames out of the result. The analyser is checked by
 * its numbers instead, and polling by the running count of repaints kept by the window's peer. The
 * table test listens for the messages that header drags and clicks cause.
 */
#include "ControlFixture.h"

#include "support/OffscreenPeer.h"
#include "support/Signals.h"
#include "widgets/EffectPreview.h"
#include "widgets/FadeAudioThumbnailComponent.h"
#include "widgets/LoadingProgress.h"
#include "widgets/SpectroscopeComponent.h"
#include "widgets/SpectrumAnalyser.h"
#include "widgets/VortanTableListBox.h"
#include "widgets/WaveShaperMonitor.h"

#include <thread>

namespace
{
/** The smallest rectangle around the drawn pixels within an area of a component. */
juce::Rectangle<int> findInk (juce::Component& component, juce::Rectangle<int> area)
{
    const auto image = test::snapshot (component);
    // Starts empty, which a union ignores, so the first pixel found becomes the whole rectangle.
    // If nothing is drawn it stays empty, and callers test for that. Pixels with an alpha of 64 or
    // less, about a quarter, are too faint to count.
    juce::Rectangle<int> ink;

    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            if (image.getPixelAt (x, y).getAlpha() > 64)
                ink = ink.getUnion ({ x, y, 1, 1 });

    return ink;
}

juce::Rectangle<int> findInk (juce::Component& component)
{
    return findInk (component, component.getLocalBounds());
}

// With a width of one pixel, the centre of the ink gives the height of a curve at that x.
juce::Rectangle<int> findInkInColumn (juce::Component& component, int x)
{
    return findInk (component, { x, 0, 1, component.getHeight() });
}

struct Displays : WindowFixture
{
    void show (juce::Component& display, int width, int height)
    {
        display.setSize (width, height);
        window.addAndMakeVisible (display);
    }

    // A running total, so only the difference between two readings tells anything.
    int getNumRepaints() const { return static_cast<test::OffscreenPeer*> (window.getPeer())->getNumRepaints(); }
};

TEST (SpectrumAnalyser, HoldsASinesPeakAndComesToRest)
{
    constexpr size_t bin = 100;
    // With the sample rate equal to the block length, a frequency of 100 makes exactly 100 cycles
    // in the block and falls on the centre of bin 100.
    const auto tone = test::sine (1, (int) SpectrumAnalyser::fftSize, bin, SpectrumAnalyser::fftSize, 1.0f);
    const auto analyser = std::make_unique<SpectrumAnalyser>();

    EXPECT_FALSE (analyser->advance());
    analyser->push (test::channelOf (tone, 0), test::channelOf (tone, 0));

    // One block is pushed and two ticks follow. The level falls by a factor of 0.707 on each: 0.5
    // becomes 0.354, then 0.25. Five bins away there must be next to nothing.
    for (const auto expected : { 0.5f * 0.707f, 0.25f })
    {
        EXPECT_TRUE (analyser->advance());
        EXPECT_NEAR (analyser->getLevels()[bin], expected, 1e-3f);
        EXPECT_LT (analyser->getLevels()[bin + 5], 1e-4f);
    }

    // Nor does a broken block leave anything stuck.
    const std::vector infinite (SpectrumAnalyser::fftSize, std::numeric_limits<float>::infinity());
    analyser->push (infinite, infinite);

    // After 40 more ticks the tone is down to about 0.25 * 0.707^40, or 2e-7, which has to count
    // as rest. An infinite level would stay infinite however often it was scaled down.
    for (int tick = 0; tick < 40; ++tick)
        analyser->advance();

    EXPECT_FALSE (analyser->advance());
}

TEST_F (Displays, SpectrumDrawsAToneFromAnotherThreadAtItsFrequency)
{
    SpectroscopeComponent spectrum;
    show (spectrum, 300, 100);
    spectrum.setFillColour (juce::Colours::white);
    spectrum.setSampleRate (96000.0);

    // Neither of these is taken.
    spectrum.pushBuffer (test::noise (2, 8192, 1), 8192);
    // The push above comes before start() and the one below has a single channel. Noise from
    // either would show up across the spectrum, including the part that is checked to be empty.
    spectrum.start();
    spectrum.pushBuffer (test::noise (1, 8192, 1), 8192);

    // Declared after the spectrum, so the thread is stopped and joined before the spectrum is
    // destroyed. It is still pushing when stop() is called below. At 48 samples per cycle, its
    // 4800 samples hold 100 whole cycles and repeat without a jump.
    const std::jthread audioThread (
        [&spectrum, tone = test::sine (2, 4800, 2000.0, 96000.0)] (std::stop_token stop)
        {
            for (; ! stop.stop_requested(); std::this_thread::yield())
                spectrum.pushBuffer (tone, tone.getNumSamples());
        });

    // 2 kHz is two of the three decades from 20 Hz.
    const juce::Rectangle upperHalf { 300, 50 };
    ASSERT_TRUE (test::waitUntil ([&] { return ! findInk (spectrum, upperHalf).isEmpty(); }));
    EXPECT_NEAR (findInk (spectrum, upperHalf).getCentreX(), 200, 2);
    // The first 100 pixels are the decade from 20 to 200 Hz, well below the tone.
    EXPECT_TRUE (findInk (spectrum, { 100, 100 }).isEmpty());

    spectrum.stop();
    EXPECT_TRUE (findInk (spectrum).isEmpty());
}

TEST_F (Displays, ThumbnailDrawsTheScaledResponseAndZoomsAroundTheMouse)
{
    vortan::FadeAudioThumbnailComponent thumbnail;
    show (thumbnail, 400, 100);

    auto burst = test::silence (1, 40000);
    // 40000 samples over 400 pixels make 100 per pixel, so samples 29000 to 31000 are drawn from x
    // = 290 to 310. The peak of 0.25, scaled by 2, reaches half-way from the axis at y = 50 to the
    // top, near y = 25.
    burst.copyFrom (0, 29000, test::sine (1, 2000, 4800.0, 48000.0, 0.25f), 0, 0, 2000);
    thumbnail.setBuffer (burst, 48000.0, 2.0f);

    // Ends five pixels above the middle, so that the axis is not taken for ink.
    const juce::Rectangle aboveTheAxis { 400, 45 };
    auto ink = findInk (thumbnail, aboveTheAxis);
    EXPECT_NEAR (ink.getCentreX(), 300, 2);
    EXPECT_NEAR (ink.getWidth(), 20, 2);
    EXPECT_NEAR (ink.getY(), 26, 2);

    // The burst becomes four times as wide, from 20 to 80 pixels, while its centre stays under the
    // mouse at x = 300.
    user.wheel (thumbnail, 6.0f, juce::Point (300, 50), juce::ModifierKeys::altModifier);
    ink = findInk (thumbnail, aboveTheAxis);
    EXPECT_NEAR (ink.getCentreX(), 300, 3);
    EXPECT_NEAR (ink.getWidth(), 80, 3);

    // Zooming out ends at the whole buffer however far the wheel turns, so the burst starts at x =
    // 290 again although the mouse is elsewhere.
    user.wheel (thumbnail, -50.0f, juce::Point (10, 50), juce::ModifierKeys::ctrlModifier);
    EXPECT_NEAR (findInk (thumbnail, aboveTheAxis).getX(), 290, 2);

    const juce::Rectangle topStrip { 400, 10 };
    // Sample 10000 lies at x = 100, and position 0 draws no marker.
    thumbnail.setPlayPosition (10000.0);
    EXPECT_NEAR (findInk (thumbnail, topStrip).getCentreX(), 100, 1);
    thumbnail.setPlayPosition (0.0);
    EXPECT_TRUE (findInk (thumbnail, topStrip).isEmpty());

    thumbnail.setBuffer (test::impulse (2, 1), 48000.0, 1.0f);
    EXPECT_TRUE (findInk (thumbnail).isEmpty());
}

TEST_F (Displays, ThumbnailDrawsEachFadeThroughItsMidpoint)
{
    vortan::FadeAudioThumbnailComponent thumbnail;
    show (thumbnail, 400, 100);

    // -6 dB half-way through the first quarter, and -13.4 dB half-way through the second half.
    thumbnail.setFadeParameters (0.25f, 0.5f, 0.5f, 0.45f);
    // The first fade covers pixels 0 to 100 and the last 200 to 400, so columns 50 and 300 are
    // their midpoints. A gain of 0.5 is drawn at y = 50, and -13.4 dB, a gain of 0.21, at y = 79.
    // Column 150 lies between the fades and stays empty.
    EXPECT_NEAR (findInkInColumn (thumbnail, 50).getCentreY(), 50, 2);
    EXPECT_NEAR (findInkInColumn (thumbnail, 300).getCentreY(), 79, 2);
    EXPECT_TRUE (findInkInColumn (thumbnail, 150).isEmpty());

    thumbnail.setShowFades (false);
    EXPECT_TRUE (findInk (thumbnail).isEmpty());
}

TEST_F (Displays, WaveshaperMonitorDrawsTheTransferCurve)
{
    WaveShaperMonitor monitor;
    show (monitor, 200, 200);

    // The output for an input of 0.5.
    for (const auto& [shape, ceiling, output] :
         { std::tuple { 0.0f, 1.0f, 0.5 }, { 1.0f, 0.6f, 0.6 }, { 0.05f, 1.0f, 0.625 } })
    {
        monitor.updateCurve (shape, ceiling);
        // Inputs from -1 to 1 span 200 pixels, so 0.5 is at x = 150. Heights run the same way: an
        // output of 0.6, where the ceiling holds the curve, is at y = 40.
        EXPECT_NEAR (findInkInColumn (monitor, 150).getCentreY(), 100.0 - 100.0 * output, 2.0);
    }

    monitor.setActive (false);
    EXPECT_TRUE (findInk (monitor) == monitor.getLocalBounds());
}

TEST_F (Displays, ProgressMarkerStaysWithinTheBarWhichVanishesWhenComplete)
{
    LoadingProgress bar;
    show (bar, 202, 8);
    const juce::Rectangle inside { 3, 3, 190, 2 };

    // Any movement of the marker at one half could take it past the end of a bar at one tenth.
    // After the drop, the ink has to end near x = 22 from the very first poll.
    for (int poll = 0; poll < 50; ++poll)
        bar.setProgress (0.5);

    for (int poll = 0; poll < 30; ++poll)
    {
        bar.setProgress (0.1);
        EXPECT_NEAR (findInk (bar, inside).getRight(), 22, 3);
    }

    // A value above 1 counts as complete.
    bar.setProgress (7.0);
    EXPECT_TRUE (findInk (bar).isEmpty());
}

TEST_F (Displays, PollingWithUnchangedValuesRepaintsNothing)
{
    LoadingProgress bar;
    EffectPreview dots;
    WaveShaperMonitor monitor;
    vortan::FadeAudioThumbnailComponent thumbnail;

    for (auto* display : std::initializer_list<juce::Component*> { &bar, &dots, &monitor, &thumbnail })
        show (*display, 100, 100);

    const auto poll = [&]
    {
        bar.setProgress (1.0);
        dots.setCorners (true, false, false, true);
        monitor.updateCurve (0.3f, 0.7f);
        monitor.setActive (false);
        thumbnail.setFadeParameters (0.1f, 0.2f, 0.3f, 0.4f);
        thumbnail.setShowFades (true);
        thumbnail.setPlayPosition (0.0);
        return getNumRepaints();
    };

    // The declarators are evaluated from left to right, so the first count is taken before
    // anything is polled. The first poll changes the displays and the second, with equal values,
    // must add no repaint.
    const auto before = getNumRepaints(), afterFirst = poll();
    EXPECT_GT (afterFirst, before);
    EXPECT_EQ (poll(), afterFirst);
}

TEST_F (Displays, TableReportsResizingAndSorting)
{
    struct Model : juce::TableListBoxModel, juce::ChangeListener
    {
        int getNumRows() override { return 0; }
        void paintRowBackground (juce::Graphics&, int, int, int, bool) override {}
        void paintCell (juce::Graphics&, int, int, int, int, bool) override {}
        void sortOrderChanged (int columnId, bool) override { sortedBy = columnId; }
        void changeListenerCallback (juce::ChangeBroadcaster*) override { changed = true; }

        int sortedBy = 0;
        bool changed = false;
    } model;

    VortanTableListBox table ({}, &model);
    table.getHeader().addColumn ("Name", 1, 100);
    table.getHeader().addColumn ("Author", 2, 100);
    show (table, 300, 100);
    // Delivers what adding the columns and showing the table has queued, so that the listener
    // hears only the drag.
    test::deliverMessages();
    table.addChangeListener (&model);

    // Grabs the right edge of the first column, 100 pixels wide, and pulls it out to 130.
    user.drag (table.getHeader(), { 30, 0 }, juce::Point (99, 10));
    EXPECT_TRUE (std::exchange (model.changed, false));
    EXPECT_EQ (table.getHeader().getColumnWidth (1), 130);

    // The second column now spans 130 to 230, so this click lands in its middle. The flag was
    // cleared above and has to be set again by the sorting.
    user.click (table.getHeader(), juce::Point (180, 10));
    EXPECT_TRUE (model.changed);
    EXPECT_EQ (model.sortedBy, 2);
}
} // namespace
