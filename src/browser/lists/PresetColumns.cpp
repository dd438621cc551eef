/*
 * Keeps the preset table's columns in one constant array, and maps their ids to the texts of a
 * preset. addTo() has to fill a header before restoreLayout() can adjust it, as a layout changes
 * existing columns and adds none. getText() builds on getValue(), so what is shown differs from
 * what is sorted by only for ratings.
 */
#include "browser/lists/PresetColumns.h"

#include "core/SafeXml.h"

namespace presetColumns
{
namespace
{
using Header = juce::TableHeaderComponent;

struct Column
{
    Id id;
    const char* caption;
    int width;
};

constexpr Column columns[] { { name, "Name", 325 },    { category, "Category", 150 }, { tags, "Tags", 290 },
                             { rating, "Rating", 70 }, { author, "Author", 95 },      { mode, "Mode", 75 },
                             { ir, "IR", 45 } };

constexpr int minimumWidth = 40, maximumWidth = 400;
} // namespace

void addTo (Header& header)
{
    // Without the draggable flag the user cannot move the columns out of the array's order.
    for (const auto& column : columns)
        header.addColumn (column.caption, column.id, column.width, minimumWidth, maximumWidth,
                          Header::defaultFlags & ~Header::draggable);

    header.setColumnVisible (rating, false);
    header.setStretchToFitActive (true);
}

// The header's own restoreFromString() will not do: the widths that it sets are lost when the columns are next
// stretched to fit, and it parses whatever it is given.
void restoreLayout (Header& header, const juce::String& layout)
{
    const auto root = safexml::parse (layout);

    if (root == nullptr)
        return;

    // While stretching is on, setting one width also resizes other columns.
    header.setStretchToFitActive (false);

    for (const auto* column : root->getChildWithTagNameIterator ("COLUMN"))
    {
        // An absent attribute reads as 0 or false: the width is then raised to the column's
        // minimum, and the column is hidden. An id that the header does not have changes nothing.
        const auto id = column->getIntAttribute ("id");
        header.setColumnWidth (id, column->getIntAttribute ("width"));
        header.setColumnVisible (id, column->getBoolAttribute ("visible"));
    }

    header.setStretchToFitActive (true);
    // Without a sortedCol the id is 0, which no column has, so the table ends up unsorted.
    header.setSortColumnId (root->getIntAttribute ("sortedCol"), root->getBoolAttribute ("sortForwards", true));
}

juce::String getValue (const library::Preset& preset, int columnId)
{
    const auto& header = preset.header;

    switch (columnId)
    {
        case name: return preset.name;
        case category: return header.attributes.category;
        case tags: return header.attributes.tags;
        case rating: return header.attributes.rating;
        case author: return header.attributes.author;
        case mode: return header.mode.isEmpty() ? "single" : header.mode.toLowerCase();
        case ir: return juce::String (header.getIRCount());
        default: return {};
    }
}

juce::String getText (const library::Preset& preset, int columnId)
{
    const auto value = getValue (preset, columnId);

    // Only the exact texts "0" to "5" become stars: "3" gives "* * *" and "0" an empty cell, while
    // "3.5" is shown as it is.
    if (columnId == rating)
        for (int stars = 0; stars <= highestRating; ++stars)
            if (value == juce::String (stars))
                return getStars (stars);

    return value;
}

juce::String getStars (int count)
{
    return juce::String::repeatedString ("* ", count).trimEnd();
}
} // namespace presetColumns
