/*
 * Supplies the cells that differ from the editable text of the base table: plain text, cells that
 * open a menu of values, and the icon from which responses are dragged. createCell() picks the
 * class by column, and the table then binds each cell to the row it shows. Both interactive cells
 * replace leftButtonPressed() without calling the base, so a left press on them does not select
 * the row.
 */
#include "browser/lists/Browser.h"
#include "browser/lists/PresetColumns.h"
#include "widgets/Artwork.h"
#include "widgets/Fonts.h"

/** Text that cannot be edited, in smaller letters. */
class Browser::PlainCell final : public Cell
{
public:
    PlainCell (Browser& browser, int column) : Cell (browser, column) { setFont (Fonts::regular (12.0f)); }
};

/** Offers its possible values in a menu, without selecting the row and so loading the preset. */
class Browser::ComboboxCustomComponent final : public Cell
{
public:
    ComboboxCustomComponent (Browser& browserToUse, int column) : Cell (browserToUse, column), browser (browserToUse) {}

private:
    void leftButtonPressed (const juce::MouseEvent&) override { browser.showCellMenu (columnId, row); }

    // The same object as the base's owner, but typed as Browser, to reach its menu and its
    // presets.
    Browser& browser;
};

/** A document that shows how many responses the preset has, and from which they can be dragged to other programs. */
class Browser::IRCustomComponent final : public Cell
{
public:
    IRCustomComponent (Browser& browserToUse, int column) : Cell (browserToUse, column), browser (browserToUse) {}

    void paint (juce::Graphics& g) override
    {
        const auto colour = findColour (textColourId);
        const auto icon = juce::Rectangle (4, 3, getHeight() - 7, getHeight() - 6).toFloat();

        artwork::drawIcon (g, artwork::Icon::document, icon, colour);

        g.setColour (colour);
        g.setFont (Fonts::regular (12.0f));
        g.drawText (getText(), icon.withTrimmedTop (2.0f), juce::Justification::centred);
    }

    void mouseDrag (const juce::MouseEvent& event) override
    {
        // The movement is tested first, so that a still mouse does not use up the flag. Clearing
        // the flag then allows one drag for each left press, however many drag events follow.
        if (! event.mouseWasDraggedSinceMouseDown() || ! std::exchange (mayStartDrag, false))
            return;

        juce::StringArray files;

        for (const auto& file : browser.getPreset (row).findIRs())
            files.add (file.getFullPathName());

        // Passing false asks the target to copy the files and not to move them, as the preset
        // still refers to them.
        if (! files.isEmpty())
            juce::DragAndDropContainer::performExternalDragDropOfFiles (files, false, this);
    }

    void mouseUp (const juce::MouseEvent&) override { mayStartDrag = false; }

private:
    void leftButtonPressed (const juce::MouseEvent&) override { mayStartDrag = true; }

    Browser& browser;
    bool mayStartDrag = false;
};

std::unique_ptr<LibraryTable::Cell> Browser::createCell (int columnId)
{
    switch (columnId)
    {
        case presetColumns::category:
        case presetColumns::rating: return std::make_unique<ComboboxCustomComponent> (*this, columnId);
        case presetColumns::mode: return std::make_unique<PlainCell> (*this, columnId);
        case presetColumns::ir: return std::make_unique<IRCustomComponent> (*this, columnId);
        // A column without a case here becomes editable, and setCellValue() stores the text of an
        // unknown column as the author. A new column therefore needs a case in one of the two.
        default: return LibraryTable::createCell (columnId);
    }
}
