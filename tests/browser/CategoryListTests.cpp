/*
 * Works the category list as a user does and compares three things that have to agree: the names
 * in the bank's settings file, the rows of the list and the presets that the selected categories
 * let through. The file holds the names in one attribute, joined by "|", and the selection has the
 * same form in the processor.
 */
#include "BrowserDriver.h"

using juce::StringArray;

namespace
{
struct CategoryListTest : test::BrowserPageTest
{
    juce::String storedNames() const
    {
        return test::readAttribute (inBanks ("Factory/settings.vzs"), "CATEGORIES", "CatNames");
    }

    void add (const juce::String& name)
    {
        driver.click ("Add a new Category");
        user.type (name);
        driver.click ("Save");
    }

    static constexpr int also = juce::ModifierKeys::commandModifier;
};
} // namespace

TEST_F (CategoryListTest, TheSelectionFiltersThePresetsAndSurvivesReopening)
{
    driver.select ("Categories", "Plates");
    EXPECT_TRUE (driver.names ("Presets").isEmpty());

    driver.select ("Categories", "Rooms", also);
    // The names stand in the order of the list, not of the clicks: Plates was selected first.
    EXPECT_EQ (processor.presetCategory.load(), "Rooms|Plates");

    reopen();
    EXPECT_EQ (driver.selectedNames ("Categories"), StringArray ("Rooms", "Plates"));
    EXPECT_EQ (driver.names ("Presets"), StringArray ("Booth"));

    driver.click ("Deselect All");
    EXPECT_EQ (driver.names ("Presets").size(), 3);
}

TEST_F (CategoryListTest, AddsAndOrdersCategories)
{
    add ("10 Room");
    add ("2 Room");

    // The first two exist already, as case makes no difference. The third holds the separator of
    // the stored list and would be read back as two names.
    for (const auto* refused : { "Halls", "halls", "a|b" })
    {
        add (refused);
        EXPECT_EQ (driver.acceptBox(), "Problem creating Category") << refused;
    }

    EXPECT_EQ (storedNames(), "Rooms|Halls|Plates|10 Room|2 Room");

    driver.chooseFromRowMenu ("Categories", "Halls", { "Order By Name" });
    EXPECT_EQ (storedNames(), "2 Room|10 Room|Halls|Plates|Rooms");
    EXPECT_EQ (driver.names ("Categories").joinIntoString ("|"), storedNames());
}

TEST_F (CategoryListTest, WithoutTheBanksFolderNothingIsWritten)
{
    processor.presetBank.store ("Gone");
    page->syncSelection();
    // Read after the switch to a bank without a folder, so that only what add() does can make a
    // difference.
    const auto before = test::readTree (banks);

    add ("Caves");

    EXPECT_EQ (driver.acceptBox(), "Problem creating Category");
    EXPECT_EQ (test::readTree (banks), before);
}

TEST_F (CategoryListTest, TheFilterFollowsARename)
{
    driver.clickHeader ("Categories", "Categories");
    driver.edit (driver.cell ("Categories", "Halls"), "Caves");

    EXPECT_EQ (storedNames(), "Rooms|Caves|Plates");
    EXPECT_EQ (driver.selectedNames ("Categories"), StringArray ("Caves"));
    EXPECT_TRUE (driver.names ("Presets").isEmpty());
    // A rename changes the list and the filter but not the presets. Church still says Halls, which
    // is why the filter for Caves shows nothing.
    EXPECT_EQ (attributeOf ("Church", "Category"), "Halls");

    driver.edit (driver.cell ("Categories", "Caves"), "rooms");
    driver.edit (driver.cell ("Categories", "Plates"), "");
    // A new name that exists already, in whatever case, merges the row into the existing one, and
    // an empty name removes the row.
    EXPECT_EQ (driver.names ("Categories"), StringArray ("Rooms"));
}

TEST_F (CategoryListTest, EachSelectedCategoryIsDeletedOnItsOwnAnswer)
{
    driver.select ("Categories", "Rooms");
    driver.select ("Categories", "Halls", also);
    driver.click ("Remove selected Category");

    EXPECT_EQ (test::openDialog().message, "Are you sure you want to delete Rooms?");
    // One dialog follows the other. OK deletes Rooms, Cancel keeps Halls, and the filter shrinks
    // to what is left.
    test::answerOk();
    test::answerCancel();

    EXPECT_EQ (storedNames(), "Halls|Plates");
    EXPECT_EQ (driver.selectedNames ("Categories"), StringArray ("Halls"));
    EXPECT_EQ (driver.names ("Presets"), StringArray ("Church", "Dome"));
}
