/*
 * Drags, clicks and double-clicks the controls of the browser page and checks the layout that
 * results. Each test changes the layout, calls reopenFromFile() and compares what the page then
 * shows with what the user left, so that a change kept in memory alone would fail.
 */
#include "BrowserDriver.h"

#include "browser/lists/PresetColumns.h"

namespace
{
struct BrowserLayoutTest : test::BrowserPageTest
{
    std::pair<int, int> listWidths()
    {
        return { test::find<BankList> (window).getWidth(), test::find<CategoryList> (window).getWidth() };
    }

    /** Only what has reached the settings file comes back. */
    void reopenFromFile()
    {
        processor.settings.load (processor.globalSettings);
        reopen();
    }
};
} // namespace

TEST_F (BrowserLayoutTest, HandlesResizeTheListsWithinLimits)
{
    page->setListWidths (150, 150);
    EXPECT_EQ (listWidths(), std::pair (152, 150));

    user.drag (test::find<DraggerHandle> (window, "Bank list width"), { 40, 15 });
    user.drag (test::find<DraggerHandle> (window, "Category list width"), { 500, 0 });
    // 152 + 40 gives 192, and the 15 pixels downwards count for nothing. 150 + 500 would give 650,
    // but the list stops at 248.
    EXPECT_EQ (listWidths(), std::pair (192, 248));
    EXPECT_EQ (test::find<Browser> (window).getRight(), page->getWidth());

    reopenFromFile();
    EXPECT_EQ (listWidths(), std::pair (192, 248));

    for (auto* handle : test::findAll<DraggerHandle> (window))
        user.doubleClick (*handle);

    EXPECT_EQ (listWidths(), std::pair (156, 154));
}

TEST_F (BrowserLayoutTest, OnlyTheUsersOwnChangesAreStored)
{
    driver.select ("Categories", "Plates");
    driver.click ("Deselect All");
    EXPECT_EQ (GlobalSettings::getProductSettingsFile().getSize(), 0);

    auto& header = driver.table ("Presets").getHeader();
    EXPECT_FALSE (header.isColumnVisible (presetColumns::rating));

    header.setColumnVisible (presetColumns::rating, true);
    // The drag starts at x equal to the name column's width, so it takes hold of that column's
    // right edge and narrows it.
    user.drag (header, { -60, 0 }, juce::Point (header.getColumnWidth (presetColumns::name), 10));
    driver.clickHeader ("Presets", "Rating");
    driver.click ("Enlarge/Shrink Browser");
    const auto nameWidth = header.getColumnWidth (presetColumns::name);

    reopenFromFile();
    EXPECT_EQ (page->getBounds(), juce::Rectangle (10, 316, 1080, 384));
    EXPECT_NEAR (driver.table ("Presets").getHeader().getColumnWidth (presetColumns::name), nameWidth, 2);
    EXPECT_EQ (driver.cell ("Presets", "Booth", "Rating").getText(), "* *");
    // By name the order would be Booth, Church, Dome, so this one shows that the sorting by rating
    // came back.
    EXPECT_EQ (driver.names ("Presets"), juce::StringArray ("Dome", "Booth", "Church"));
}
