#pragma once

#include "TestLibrary.h"
#include "browser/BrowserWrapper.h"
#include "processor/Vyrmoth2AudioProcessor.h"
#include "support/DialogAnswers.h"
#include "support/UserInput.h"

namespace test
{
/** Reads and works the browser page as its user would. A table is named "Banks", "Categories" or "Presets". */
class BrowserDriver
{
public:
    /** @param window  Holds the page. */
    BrowserDriver (juce::Component& window, User& person) : root (window), user (person) {}

    juce::TableListBox& table (const juce::String& tableName) const;

    /** The first column, from the top. */
    juce::StringArray names (const juce::String& tableName) const;
    juce::StringArray selectedNames (const juce::String& tableName) const;

    /** A cell of the row that has this name. */
    juce::Label& cell (const juce::String& tableName, const juce::String& rowName,
                       const juce::String& column = {}) const;

    void select (const juce::String& tableName, const juce::String& rowName, int keyModifiers = 0);
    void edit (juce::Label& cell, const juce::String& text);
    void chooseFromRowMenu (const juce::String& tableName, const juce::String& rowName, const juce::StringArray& path);
    void clickHeader (const juce::String& tableName, const juce::String& column);

    /** Buttons and fields go by their text, tooltip or title. */
    void click (const juce::String& button);
    void fill (const juce::String& field, const juce::String& text);

    /** Replaces the text as a paste does, which unlike typing lets control characters in. */
    static void paste (juce::TextEditor&, const juce::String& text);

    juce::String textOf (const juce::String& field) const;

    /** Fills in the import dialog, and waits until it has closed. */
    void importBank (const juce::File& source, const juce::String& bankName);

    /** The title of the open box, which is then closed with OK; empty when there is none. */
    static juce::String acceptBox();

    juce::Component& root;
    User& user;
};

/** A processor, a library of two banks, and the browser page alone in a window. */
class BrowserPageTest : public testing::Test
{
protected:
    BrowserPageTest();

    /** Makes the page anew, as when the editor is closed and opened again. */
    void reopen();

    juce::File inBanks (const juce::String& path) const { return banks.getChildFile (path); }
    juce::String pathOf (const juce::String& path) const { return inBanks (path).getFullPathName(); }
    juce::String attributeOf (const juce::String& factoryPreset, const juce::String& attribute) const;

    /** Selects a preset of the shown bank, and waits until it is the processor's. */
    void load (const juce::String& presetName);

    const juce::File banks = GlobalSettings().getSamplesFolder();
    Vyrmoth2AudioProcessor processor;
    juce::Component window;
    std::unique_ptr<BrowserWrapper> page;
    User user { window };
    BrowserDriver driver { window, user };
};
} // namespace test
