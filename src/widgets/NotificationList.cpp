/*
 * Builds a column of notices, each drawing an icon, a bold title and a text, and opening its link
 * on a click. addEntry() makes the former last row draw its dividing line, appends the new row and
 * grows the list by one row height. That change of size leads to resized(), which stacks the rows
 * from the top. clear() deletes the rows and brings the height back to zero.
 */
#include "widgets/NotificationList.h"

#include "widgets/Fonts.h"
#include "widgets/Palette.h"

namespace vortan
{
namespace
{
// The icons are drawn in a square of 100 units.
juce::Path createDownloadIcon()
{
    juce::Path icon;
    icon.addArrow ({ 50.0f, 0.0f, 50.0f, 76.0f }, 26.0f, 72.0f, 38.0f);
    icon.addRoundedRectangle (4.0f, 86.0f, 92.0f, 14.0f, 4.0f);
    return icon;
}

juce::Path createFaceIcon()
{
    juce::Path icon;
    // With even-odd filling, a shape inside another becomes a hole, so the two small circles are
    // cut out of the disc.
    icon.setUsingNonZeroWinding (false);
    icon.addEllipse (0.0f, 0.0f, 100.0f, 100.0f);
    icon.addEllipse (22.0f, 30.0f, 20.0f, 20.0f);
    icon.addEllipse (58.0f, 30.0f, 20.0f, 20.0f);
    return icon;
}

juce::Path createNewspaperIcon()
{
    juce::Path icon;
    icon.setUsingNonZeroWinding (false);
    icon.addRoundedRectangle (0.0f, 7.0f, 100.0f, 86.0f, 10.0f);
    icon.addRectangle (13.0f, 20.0f, 33.0f, 33.0f);
    icon.addRectangle (60.0f, 20.0f, 27.0f, 10.0f);
    icon.addRectangle (60.0f, 43.0f, 27.0f, 10.0f);
    icon.addRectangle (13.0f, 67.0f, 74.0f, 13.0f);
    return icon;
}

juce::Path createIcon (const juce::String& tag)
{
    // The first match wins: a tag with both words gets the arrow. A tag with neither, an empty one
    // included, gets the newspaper.
    if (tag.containsIgnoreCase ("update"))
        return createDownloadIcon();

    return tag.containsIgnoreCase ("info") ? createFaceIcon() : createNewspaperIcon();
}
} // namespace

void NotificationList::NotificationEntry::setContent (const juce::String& title, const juce::String& text,
                                                      const juce::String& newLink, const juce::String& tag)
{
    constexpr auto fontHeight = 14.0f;

    // append() adds to what is there, so without this a second call would show the old notice as
    // well.
    content.clear();
    content.setJustification (juce::Justification::left);
    content.setWordWrap (juce::AttributedString::byWord);
    content.append (title + "\n", Fonts::bold (fontHeight), Palette::popupText);
    content.append (text + "\n", Fonts::regular (fontHeight), Palette::popupText);
    setTitle (title);
    setDescription (text);

    link = newLink;
    setMouseCursor (hasLink() ? juce::MouseCursor::PointingHandCursor : juce::MouseCursor::NormalCursor);

    icon = createIcon (tag);
    // Fits the 100-unit drawing into 15 by 15 pixels at (5, 5) and keeps its proportions. It ends
    // at x = 20, clear of the text that starts at 26.
    icon.scaleToFit (5.0f, 5.0f, 15.0f, 15.0f, true);
    repaint();
}

void NotificationList::NotificationEntry::setLast (bool shouldBeLast)
{
    isLast = shouldBeLast;
    repaint();
}

void NotificationList::NotificationEntry::paint (juce::Graphics& g)
{
    const auto width = (float) getWidth();
    const auto height = (float) getHeight();

    if (hovered)
    {
        const auto highlight = findColour (juce::PopupMenu::highlightedBackgroundColourId);
        g.setColour (highlight.brighter (0.08f).withAlpha ((juce::uint8) 242));
        // Stops short of the dividing line: in a row 64 high the highlight ends at 58 and the line
        // lies at 61.
        g.fillRoundedRectangle (0.0f, 0.0f, width, height - 6.0f, 9.0f);
    }

    content.draw (g, { 26.0f, 4.0f, width - 30.0f, height - 6.0f });

    g.setColour (Palette::popupText);
    g.fillPath (icon);

    if (! isLast)
        g.drawLine (0.0f, height - 3.0f, width, height - 3.0f);
}

void NotificationList::NotificationEntry::mouseEnter (const juce::MouseEvent&)
{
    setHovered (true);
}

void NotificationList::NotificationEntry::mouseExit (const juce::MouseEvent&)
{
    setHovered (false);
}

void NotificationList::NotificationEntry::mouseDown (const juce::MouseEvent&)
{
    if (hasLink())
        juce::URL (link).launchInDefaultBrowser();
}

bool NotificationList::NotificationEntry::hasLink() const
{
    return link.isNotEmpty() && link != "#";
}

void NotificationList::NotificationEntry::setHovered (bool shouldBeHovered)
{
    hovered = shouldBeHovered;
    repaint();
}

//==============================================================================
void NotificationList::addEntry (const juce::String& title, const juce::String& text, const juce::String& link,
                                 const juce::String& tag)
{
    // getLast() gives null for an empty list, so the first row has no predecessor to change.
    if (auto* previous = entries.getLast())
        previous->setLast (false);

    // The array owns the row; the pointer stays valid until clear() or the end of the list.
    auto* entry = entries.add (std::make_unique<NotificationEntry>());
    entry->setContent (title, text, link, tag);
    addAndMakeVisible (entry);
    // Must follow the add, since the resized() it triggers places the new row too. Three rows make
    // a height of 192.
    setSize (getWidth(), rowHeight * entries.size());
}

void NotificationList::clear()
{
    // A component leaves its parent when it is deleted, so the rows need no separate removal.
    entries.clear();
    setSize (getWidth(), 0);
}

void NotificationList::resized()
{
    auto area = getLocalBounds();

    for (auto* entry : entries)
        entry->setBounds (area.removeFromTop (rowHeight));
}
} // namespace vortan
