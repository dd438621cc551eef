/*
 * Compares the curve that the filter box draws with the gain of the real filter, found by running
 * an impulse through it. Further tests check that a changed setting leads to one repaint and that
 * the menu sets the type parameter. The settings go straight to the box, which shows them only
 * after repaintIfNeeded().
 */
#include "engine/IRFilterState.h"
#include "panels/PanelFixture.h"
#include "panels/equaliser/ResponsePlot.h"
#include "panels/filter/FilterBox.h"

#include <complex>
#include <numbers>

namespace
{
/** The gain in dB at a frequency of the slot's filter, as it runs at the rate at which the box draws. */
double measureFilter (int type, float cutoff, float resonance, double frequency)
{
    constexpr int length = 1 << 15;
    std::array<IRFilterState, 2> stages;
    std::complex<double> sum;

    for (auto& stage : stages)
    {
        stage.prepare (curveSampleRate);
        stage.setType (IRFilterState::modeForType (type));
        stage.setCutoffImmediate (cutoff);
        stage.setResonanceImmediate (resonance);
    }

    for (int n = 0; n < length; ++n)
    {
        auto sample = stages[0].processSample (n == 0 ? 1.0f : 0.0f, 0);

        if (IRFilterState::isFourPole (type))
            sample = stages[1].processSample (sample, 0);

        sum += (double) sample * std::polar (1.0, -2.0 * std::numbers::pi * frequency * n / curveSampleRate);
    }

    return juce::Decibels::gainToDecibels (std::abs (sum), -100.0);
}

struct FilterTypeBox : PanelFixture
{
    FilterTypeBox()
    {
        box.addFilterTypes();
        box.setup (processor.parameters.slots[0].filterType, 0, 0, 300, 200);
        window.addAndMakeVisible (box);
    }

    /** The first row that the picture covers in a column. */
    int curveYAt (int x)
    {
        const auto picture = test::snapshot (box);
        auto y = 0;

        // Faint pixels at the line's soft edge are skipped. An empty column gives the picture's
        // height.
        while (y < picture.getHeight() && picture.getPixelAt (x, y).getAlpha() < 100)
            ++y;

        return y;
    }

    FilterBox box;
};
} // namespace

TEST_F (FilterTypeBox, DrawsTheResponseThatTheFilterHas)
{
    constexpr float cutoff = 1000.0f;
    const ResponsePlot plot { box.getLocalBounds().toFloat(), 20.0f };
    box.setCutoff (cutoff);

    // At a resonance of 0.5 the low-pass has 0 dB at its cutoff, which is halfway down the box.
    box.setResonance (0.5f);
    box.repaintIfNeeded();
    EXPECT_NEAR (curveYAt ((int) plot.xFromFrequency (cutoff)), 100, 2);

    // Columns where no type is so steep that the line's width shows.
    for (const auto resonance : { 0.0f, 0.5f, 0.9f })
    {
        box.setResonance (resonance);

        for (int type = 0; type < 8; ++type)
        {
            box.setFilterType (type);
            box.repaintIfNeeded();
            EXPECT_EQ (box.getSelectedItemIndex(), type);

            for (const auto x : { 60, 130, 240 })
            {
                // A column stands for the frequency at its middle, hence the half pixel.
                const auto decibels = measureFilter (type, cutoff, resonance, plot.frequencyFromX ((float) x + 0.5f));
                // Values off the box are held at its edges, as the search can find nothing above
                // row 0 or below row 200.
                const auto expectedY = std::clamp (plot.yFromDecibels ((float) decibels), 0.0f, 200.0f);
                EXPECT_NEAR (curveYAt (x), expectedY, 2.0f) << "type " << type << ", resonance " << resonance;
            }
        }
    }

    // Showing a type in the box must not write it to the host.
    EXPECT_EQ (takeHostEvents(), HostEvents());
}

TEST_F (FilterTypeBox, RepaintsOnlyWhenThePictureChanges)
{
    const std::function<void()> changes[] { [this] { box.setCutoff (500.0f); }, [this] { box.setResonance (0.5f); },
                                            [this] { box.setFilterType (3); }, [this] { box.setActive (false); } };

    for (const auto& change : changes)
    {
        const auto before = test::snapshot (box);
        change();
        // The setter alone does not show the change, the following call does. Repeating the same
        // change must then leave nothing to paint.
        EXPECT_TRUE (repaintsOn ([this] { box.repaintIfNeeded(); }));
        EXPECT_GT (test::countDifferentPixels (before, test::snapshot (box)), 100);

        EXPECT_FALSE (repaintsOn (change));
        EXPECT_FALSE (repaintsOn ([this] { box.repaintIfNeeded(); }));
    }
}

TEST_F (FilterTypeBox, ItsListChoosesTheType)
{
    user.click (box);
    EXPECT_EQ (test::menuTexts().joinIntoString ("|"),
               "LowPass 2-pole|LowPass 4-pole|-|HighPass 2-pole|HighPass 4-pole|-|"
               "BandPass 2-pole|BandPass 4-pole|-|Notch 2-pole|Notch 4-pole");

    test::chooseMenuItem ({ "BandPass 4-pole" });
    test::deliverMessages();
    // Separators do not count: the list runs from 0 for the first low-pass, which makes this one
    // 5.
    EXPECT_EQ (processor.parameters.slots[0].filterType->getIndex(), 5);
    EXPECT_EQ (takeHostEvents(), (HostEvents { { "Filter Type IR1", "(v)" } }));
}
