#pragma once

#include "widgets/VortanLookAndFeel.h"

/** The light-on-dark style of the pages, with their lists, tables and small square buttons.

    A text button shows an icon when its text is the icon's key: "-", "import_icon", "deselect_icon",
    "browserSize_icon", "play_icon", "photo_icon", "reverse_icon", "phase_icon" or "irEnable_icon".
*/
class ListLookAndFeel : public vortan::VortanLookAndFeel
{
public:
    ListLookAndFeel();

    int getDefaultScrollbarWidth() override { return 8; }

    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour&, bool over, bool down) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool over, bool down) override;

    void drawTableHeaderBackground (juce::Graphics&, juce::TableHeaderComponent&) override {}
    void drawTableHeaderColumn (juce::Graphics&, juce::TableHeaderComponent&, const juce::String& columnName,
                                int columnId, int width, int height, bool over, bool down, int columnFlags) override;

    /** Draws the groove between two columns of a table, inside the one that ends at the given x, over the rows
        as over the header. The last columns of the preset table have none.
    */
    static void drawColumnDivider (juce::Graphics&, int columnId, int right, float top, float bottom);
};
