#include "panels/PanelFixture.h"
#include "panels/filter/FilterBox.h"

namespace
{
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

        while (y < picture.getHeight() && picture.getPixelAt (x, y).getAlpha() < 100)
            ++y;

        return y;
    }

    FilterBox box;
};
} // namespace

TEST_F (FilterTypeBox, DrawsEachTypeAtItsCutoffAndResonance)
{
    // 0 dB is at y = 100. A Q of 2 peaks at 6 dB: 30 pixels on the two-pole scale, 37.6 on the four-pole one.
    constexpr int out = 200;
    constexpr std::array columns { 4, 165, 290 };
    constexpr std::array<int, 3> expectedY[] { { 100, 70, out },  { 100, 62, out },  { out, 70, 100 },
                                               { out, 62, 100 },  { out, 100, out }, { out, 100, out },
                                               { 100, out, 100 }, { 100, out, 100 } };
    box.setCutoff (1000.0f);
    box.setResonance (0.2f);

    for (int type = 0; type < 8; ++type)
    {
        box.setFilterType (type);
        box.repaintIfNeeded();
        EXPECT_EQ (box.getSelectedItemIndex(), type);

        for (std::size_t i = 0; i < columns.size(); ++i)
            EXPECT_NEAR (curveYAt (columns[i]), expectedY[type][i], 2) << "type " << type << ", x " << columns[i];
    }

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
    EXPECT_EQ (processor.parameters.slots[0].filterType->getIndex(), 5);
    EXPECT_EQ (takeHostEvents(), (HostEvents { { "Filter Type IR1", "(v)" } }));
}
