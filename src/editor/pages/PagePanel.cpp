/*
 * Gives the pages' panels their common frame, title and power switch, and offers helpers for small
 * knobs and framed displays. Children are stacked in the order they are added, so a subclass calls
 * addDisplayBack, adds its display, and then calls addDisplayFront.
 */
#include "editor/pages/PagePanel.h"

#include "widgets/Fonts.h"
#include "widgets/Palette.h"

PagePanel::PagePanel (Vyrmoth2AudioProcessor& owner, ControlRegistry& registry, const juce::String& title,
                      juce::RangedAudioParameter* power, int height, Shade shade)
    : Section (owner, registry)
{
    // The size must be set before the background is added, because the background takes its area
    // from the local bounds. Being the first child, it lies beneath all that subclasses add.
    setSize (panelWidth, height);

    add<vortan::RoundedBox> (getLocalBounds(), vortan::RoundedBox::Style::page)
        .setColours (Palette::outline, Palette::outerOutline,
                     shade == Shade::plain ? Palette::page : Palette::page.brighter (0.05f));

    addCaption (title, { 0, 7, panelWidth, 16 }).setFont (Fonts::bold (16.0f));
    addSwitch (power, { 5, 4 });
}

void PagePanel::addSmallKnob (const juce::String& caption, juce::RangedAudioParameter* parameter, Position position)
{
    addCaptionedKnob (caption, parameter, artwork::Picture::smallKnob, position);
}

void PagePanel::addDisplayBack (Area area, juce::Colour fill, int corner)
{
    auto& back = add<vortan::RoundedBoxBack> (area);
    back.setColour (fill);
    back.setCornerSize (corner);
}

void PagePanel::addDisplayFront (Area area, int corner)
{
    auto& front = add<vortan::RoundedBoxFront> (area);
    front.setColours (Palette::outline, Palette::faintOutline);
    front.setCornerSize (corner);
}
