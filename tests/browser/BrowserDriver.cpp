/*
 * Turns the names a test uses for tables, rows, columns, buttons and fields into components, and
 * acts on them through simulated mouse and keyboard input. Table lookups read the labels on show,
 * so they see what a user would see and not the data behind it. The fixture writes a small
 * library, then opens the page on it. Imports and preset loads finish later, so the methods for
 * them wait before they return.
 */
#include "BrowserDriver.h"

#include "support/Signals.h"

namespace test
{
namespace
{
using juce::String;
using juce::StringArray;

// Returns a column id, not a position; ids are taken to run from 1, hidden columns included. A
// caption that no column has, such as the empty default, gives 1, the column of names.
int findColumn (const juce::TableHeaderComponent& header, const String& caption)
{
    for (int id = 1; id <= header.getNumColumns (false); ++id)
        if (header.getColumnName (id) == caption)
            return id;

    return 1;
}

// A table has components only for the rows on show. A row that is scrolled out of view throws, and
// so does the -1 that stands for an unknown name.
juce::Label& findCell (juce::TableListBox& table, int row, int columnId)
{
    if (auto* label = dynamic_cast<juce::Label*> (table.getCellComponent (columnId, row)))
        return *label;

    throw std::runtime_error ("No cell in row " + std::to_string (row));
}
} // namespace

juce::TableListBox& BrowserDriver::table (const String& tableName) const
{
    return find<juce::TableListBox> (find<LibraryTable> (root, tableName));
}

StringArray BrowserDriver::names (const String& tableName) const
{
    auto& shown = table (tableName);
    StringArray found;

    for (int row = 0; row < shown.getNumRows(); ++row)
        found.add (findCell (shown, row, 1).getText());

    return found;
}

StringArray BrowserDriver::selectedNames (const String& tableName) const
{
    auto& shown = table (tableName);
    StringArray found;

    // Here i counts through the selection, and getSelectedRow turns it into a row of the table.
    for (int i = 0; i < shown.getNumSelectedRows(); ++i)
        found.add (findCell (shown, shown.getSelectedRow (i), 1).getText());

    return found;
}

juce::Label& BrowserDriver::cell (const String& tableName, const String& rowName, const String& column) const
{
    auto& shown = table (tableName);
    // A name that is not listed gives row -1, which makes findCell throw.
    return findCell (shown, names (tableName).indexOf (rowName), findColumn (shown.getHeader(), column));
}

void BrowserDriver::select (const String& tableName, const String& rowName, int keyModifiers)
{
    user.click (cell (tableName, rowName), {}, User::left | keyModifiers);
}

void BrowserDriver::edit (juce::Label& label, const String& text)
{
    user.doubleClick (label);
    // A failed assertion leaves this method but not the test that called it. Without it the keys
    // would go to whatever has the focus.
    ASSERT_TRUE (label.isBeingEdited());

    // The label's editor opens with its text selected, so one backspace clears it, even when the
    // new text is empty.
    user.pressKey (juce::KeyPress::backspaceKey);
    user.type (text);
    user.pressKey (juce::KeyPress::returnKey);
}

void BrowserDriver::chooseFromRowMenu (const String& tableName, const String& rowName, const StringArray& path)
{
    user.rightClick (cell (tableName, rowName));
    // The path goes through submenus, as in Delete and then Delete Preset + IRs.
    chooseMenuItem (path);
}

void BrowserDriver::clickHeader (const String& tableName, const String& column)
{
    auto& header = table (tableName).getHeader();
    // The id becomes a position among the visible columns, and the click goes to the middle of
    // that column.
    user.click (header,
                header.getColumnPosition (header.getIndexOfColumnId (findColumn (header, column), true)).getCentre());
}

void BrowserDriver::click (const String& button)
{
    user.click (find<juce::Button> (root, button));
}

void BrowserDriver::fill (const String& field, const String& text)
{
    user.replaceText (find<juce::TextEditor> (root, field), text);
}

void BrowserDriver::paste (juce::TextEditor& editor, const String& text)
{
    // With everything selected, the insertion replaces the old text.
    editor.selectAll();
    editor.insertTextAtCaret (text);
}

String BrowserDriver::textOf (const String& field) const
{
    return find<juce::TextEditor> (root, field).getText();
}

void BrowserDriver::importBank (const juce::File& source, const String& bankName)
{
    click ("Import a Bank");
    user.type (bankName);
    click (". . .");
    answerWithFile (source);
    // The chosen file has to reach the dialog before Import is clicked.
    deliverMessages();
    click ("Import");
    // Only the dialog is awaited. A box that reports a failure may still be open, and is left to
    // the caller.
    ASSERT_TRUE (waitUntil ([this] { return findVisible<ImportWindow> (root) == nullptr; }));
}

String BrowserDriver::acceptBox()
{
    if (! isDialogOpen())
        return {};

    // The title is read first, since the answer closes the box.
    const auto title = openDialog().title;
    answerOk();
    return title;
}

BrowserPageTest::BrowserPageTest()
{
    // The audio writer takes a path relative to the test folder, hence the conversion.
    for (const auto* name : { "Big", "Small" })
        writeAudio (inBanks ("Factory/Samples/" + String (name) + ".wav").getRelativePathFrom (folder()),
                    decayingNoise (2, 500, 1), 48000.0);

    // Plates has no preset, and Big and Small are each used by two presets. Tests rely on these
    // names, authors and ratings.
    writeText (inBanks ("Factory/settings.vzs"), "<S><CATEGORIES CatNames='Rooms|Halls|Plates'/></S>");
    writePreset (inBanks ("Factory/Booth.vzp"), "WaveFile='Samples/Small.wav'",
                 "Category='Rooms' Author='Zoe' Rating='2'");
    writePreset (inBanks ("Factory/Church.vzp"), "WaveFile='Samples/Big.wav' WaveFile2='Samples/Small.wav'",
                 "Category='Halls' Author='Al' Tags='stone' Rating='4'");
    writePreset (inBanks ("Factory/Dome.vzp"), "WaveFile='Samples/Big.wav'", "Category='Halls' Author='Mo'");
    writePreset (inBanks ("User/Mine.vzp"));

    // The page is placed within this size: 438 + 262 reaches the bottom at 700, and 10 + 1080
    // stays inside 1100. It is opened last, when the library is complete.
    window.setSize (1100, 700);
    reopen();
}

void BrowserPageTest::reopen()
{
    // The old page must go first. Assignment alone would build the new one while the old one still
    // exists.
    page.reset();
    page = std::make_unique<BrowserWrapper> (processor);
    page->setLookAndFeel (&processor.listLookAndFeel);
    page->setBoundsWithEnlarge ({ 10, 438, 1080, 262 }, processor.settings.browserSize != 0);
    page->setListWidths (processor.settings.browserBankSize, processor.settings.browserCategorySize);
    window.addAndMakeVisible (*page);
    deliverMessages();
}

String BrowserPageTest::attributeOf (const String& factoryPreset, const String& attribute) const
{
    return readAttribute (inBanks ("Factory/" + factoryPreset + ".vzp"), "ATTRIBUTES", attribute);
}

void BrowserPageTest::load (const String& presetName)
{
    driver.select ("Presets", presetName);
    // The processor takes over the preset some time after the click, so its path is polled.
    ASSERT_TRUE (waitUntil ([&] { return processor.currentPresetPath.load().endsWith (presetName + ".vzp"); }));
}
} // namespace test
