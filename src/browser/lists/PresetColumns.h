#pragma once

#include "browser/library/PresetHeader.h"

/** The columns of the preset table. */
namespace presetColumns
{
/** Plain numbers, as the table takes them and a stored layout holds them. */
enum Id
{
    name = 1,
    category,
    tags,
    rating,
    author,
    mode,
    ir
};

constexpr int highestRating = 5;

/** Adds them all to a header, the rating hidden. */
void addTo (juce::TableHeaderComponent&);

/** Takes the widths, visibility and sort order from a header's toString(). Anything else is ignored. */
void restoreLayout (juce::TableHeaderComponent&, const juce::String& layout);

/** What a column sorts a preset by. */
juce::String getValue (const library::Preset&, int columnId);

/** What a column shows of a preset: its value, but a rating as stars. */
juce::String getText (const library::Preset&, int columnId);

/** "* * *" for 3. */
juce::String getStars (int rating);
} // namespace presetColumns
