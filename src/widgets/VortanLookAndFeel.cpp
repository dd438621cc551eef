/*
 * Supplies the fonts, colours, sizes and painting that JUCE asks a look-and-feel for. The
 * constructor fills the colour table, and the drawing methods read it back by ID, though a few
 * shades come straight from Palette or are fixed in place. Button bodies and button texts pass
 * through small shared helpers, which also fade them when the button is disabled. Tooltips are
 * measured and painted from one shared layout, and combo box lists reach their parent component
 * through the menu options built here. The class has no fields of its own, so its results depend
 * on the colour table and on the component being drawn.
 */
#include "widgets/VortanLookAndFeel.h"

#include "widgets/Artwork.h"
#include "widgets/Fonts.h"
#include "widgets/OverlayHost.h"
#include "widgets/Palette.h"

#include <algorithm>

namespace vortan
{
namespace
{
constexpr float textHeight = 16.0f;
constexpr float smallTextHeight = 14.0f;
constexpr float disabledAlpha = 0.5f;

// The factor is a proportion of the font's height, so text 16 high gets 0.16 of a pixel more
// between letters.
juce::Font spacedOut (const juce::Font& font)
{
    return font.withExtraKerningFactor (0.01f);
}

// An image takes precedence, so a ticked item with an icon shows no tick. The tick is filled with
// the colour already set on the graphics context, which the caller must choose first. The image
// has colours of its own and is therefore faded by opacity instead. It is shrunk to fit but not
// enlarged.
void drawMenuIconOrTick (juce::Graphics& g, const juce::PopupMenu::Item& item, juce::Rectangle<float> column)
{
    constexpr float tickDiameter = 6.0f;

    if (item.image != nullptr)
        item.image->drawWithin (g, column.reduced (3.0f),
                                juce::RectanglePlacement::centred | juce::RectanglePlacement::onlyReduceInSize,
                                item.isEnabled ? 1.0f : 0.3f);
    else if (item.isTicked)
        g.fillEllipse (column.withSizeKeepingCentre (tickDiameter, tickDiameter));
}

// The triangle points right and takes the current colour. A height of 10 gives a base 10 tall,
// centred on the given point, with the tip 6 to its right.
void drawSubMenuArrow (juce::Graphics& g, juce::Point<float> middleOfBase, float height)
{
    juce::Path arrow;
    arrow.addTriangle (middleOfBase.translated (0.0f, -height / 2), middleOfBase.translated (0.0f, height / 2),
                       middleOfBase.translated (0.6f * height, 0.0f));
    g.fillPath (arrow);
}
} // namespace

VortanLookAndFeel::VortanLookAndFeel()
{
    using namespace juce;

    const Colour selection { 0xffa1a1a1 };

    setUsingNativeAlertWindows (true);
    // The menu background is transparent because drawPopupMenuBackground paints a rounded panel
    // itself. That panel uses the highlighted background colour, so changing that entry recolours
    // the whole menu and not just the row under the mouse.
    setColours ({ { PopupMenu::backgroundColourId, Colours::transparentBlack },
                  { PopupMenu::textColourId, Palette::popupText },
                  { PopupMenu::highlightedBackgroundColourId, Palette::popup },
                  { PopupMenu::highlightedTextColourId, Colour (0xff151515) },
                  { PopupMenu::headerTextColourId, Palette::popupText },
                  { Label::textColourId, Palette::popupText },
                  { Label::textWhenEditingColourId, Palette::popupText },
                  { ComboBox::textColourId, Palette::text },
                  { ComboBox::arrowColourId, Palette::text },
                  { BubbleComponent::backgroundColourId, Palette::card },
                  { BubbleComponent::outlineColourId, Palette::popupOutline },
                  { TooltipWindow::backgroundColourId, Palette::popup },
                  { TooltipWindow::textColourId, Palette::popupText },
                  { TextButton::buttonColourId, Palette::popup.withAlpha (0.5f) },
                  { TextButton::buttonOnColourId, Palette::buttonOn },
                  { TextButton::textColourOffId, Palette::outline },
                  { TextButton::textColourOnId, Palette::popupText },
                  { ToggleButton::textColourId, Palette::popupText },
                  { ToggleButton::tickColourId, Palette::popupText },
                  { TextEditor::backgroundColourId, Colours::transparentBlack },
                  { TextEditor::textColourId, Palette::popupText },
                  { TextEditor::outlineColourId, Colours::transparentBlack },
                  { TextEditor::focusedOutlineColourId, Colours::transparentBlack },
                  { TextEditor::highlightColourId, selection },
                  { TextEditor::highlightedTextColourId, Colour (0xff181818) },
                  { CaretComponent::caretColourId, Colour (0xff535353) },
                  { ScrollBar::thumbColourId, selection },
                  { ListBox::backgroundColourId, Colours::transparentBlack },
                  { ListBox::textColourId, Palette::popupText },
                  { Slider::thumbColourId, Colour (0xff788593) },
                  { Slider::trackColourId, Colour (0xff35495e) },
                  { Slider::backgroundColourId, Palette::field } });
}

// Entries are applied in order, so if an ID is listed twice the later colour wins.
void VortanLookAndFeel::setColours (std::initializer_list<std::pair<int, juce::Colour>> coloursById)
{
    for (const auto& [id, colour] : coloursById)
        setColour (id, colour);
}

//==============================================================================
juce::Typeface::Ptr VortanLookAndFeel::getTypefaceForFont (const juce::Font& font)
{
    // Requests for a typeface are answered with the one that Fonts::matching picks, which keeps
    // text drawn with an ordinary juce::Font in the editor's style.
    return Fonts::matching (font).getTypefacePtr();
}

// The title gets a fixed height of 27 whatever font was set on its label. For other labels the
// label's own font is the starting point.
juce::Font VortanLookAndFeel::getLabelFont (juce::Label& label)
{
    if (label.getName() == "pluginName")
        return spacedOut (Fonts::bold (27.0f));

    return label.getName() == "ignoreFont" ? label.getFont() : Fonts::matching (label.getFont());
}

juce::Font VortanLookAndFeel::getSliderPopupFont (juce::Slider&)
{
    return spacedOut (Fonts::regular (smallTextHeight));
}

//==============================================================================
juce::Font VortanLookAndFeel::getTextButtonFont (juce::TextButton&, int)
{
    // The height of the button is ignored, so a tall button has text of the same size as a low
    // one.
    return Fonts::regular (textHeight);
}

// The alpha is multiplied, not replaced, so a translucent colour stays translucent. The default
// button colour has its alpha scaled by 0.5, which comes to 0.45 of the original when enabled and
// 0.25 when disabled.
juce::Colour VortanLookAndFeel::getBodyColour (const juce::Button& button, juce::Colour background)
{
    return background.withMultipliedAlpha (button.isEnabled() ? 0.9f : disabledAlpha);
}

// The colour is looked up on the button, so one set on that button alone overrides the table.
juce::Colour VortanLookAndFeel::getTextColour (const juce::Button& button, bool asIfOn)
{
    return button.findColour (asIfOn ? juce::TextButton::textColourOnId : juce::TextButton::textColourOffId)
        .withMultipliedAlpha (button.isEnabled() ? 1.0f : disabledAlpha);
}

// The indent grows with the shorter side but stops at the font's height. A button of 100 by 24 has
// 24 / 8 + 2 = 5 pixels trimmed from each end, leaving 90. With a font 16 high the limit takes
// effect at a shorter side of 120, where 17 becomes 16.
juce::Rectangle<float> VortanLookAndFeel::getTextArea (const juce::Button& button, const juce::Font& font)
{
    const auto shorterSide = std::min (button.getWidth(), button.getHeight());
    const auto indent = std::min (shorterSide / 8 + 2, juce::roundToInt (font.getHeight()));
    return button.getLocalBounds().reduced (indent, 0).toFloat();
}

void VortanLookAndFeel::drawButtonBody (juce::Graphics& g, const juce::Button& button, Corners rounded,
                                        juce::Colour fill, juce::Colour outline)
{
    constexpr float cornerSize = 6.0f;
    // Half a pixel is taken off each side because the outline is stroked along the path's centre.
    // Without it the outer half of the line would fall outside the button and be clipped.
    const auto area = button.getLocalBounds().toFloat().reduced (0.5f);

    // A button no more than one pixel wide or high has no area left after the reduction.
    if (area.isEmpty())
        return;

    juce::Path body;
    body.addRoundedRectangle (area.getX(), area.getY(), area.getWidth(), area.getHeight(), cornerSize, cornerSize,
                              rounded.topLeft, rounded.topRight, rounded.bottomLeft, rounded.bottomRight);
    g.setColour (fill);
    g.fillPath (body);
    g.setColour (outline);
    g.strokePath (body, juce::PathStrokeType (1.0f));
}

// A corner is rounded only where neither of its two sides is joined to a neighbour. A button
// connected on its right keeps both left corners round and has both right ones square, so a row of
// buttons looks like one piece. Hovering darkens the body, and pressing darkens the outline. The
// outline colour comes from this look-and-feel, not from the button.
void VortanLookAndFeel::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& background,
                                              bool over, bool down)
{
    const auto left = ! button.isConnectedOnLeft(), right = ! button.isConnectedOnRight();
    const auto top = ! button.isConnectedOnTop(), bottom = ! button.isConnectedOnBottom();

    // Both toggle states use the "on" text colour, which leaves the "off" one for the outline.
    drawButtonBody (g, button, { top && left, top && right, bottom && left, bottom && right },
                    getBodyColour (button, background).darker (over ? 0.15f : 0.0f),
                    findColour (juce::TextButton::textColourOffId).darker (down ? 0.2f : 0.0f));
}

void VortanLookAndFeel::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    const auto font = getTextButtonFont (button, button.getHeight());
    g.setFont (font);
    g.setColour (getTextColour (button, true));
    // Text too long for the area is cut off with an ellipsis.
    g.drawText (button.getButtonText(), getTextArea (button, font), juce::Justification::centred);
}

void VortanLookAndFeel::drawToggleButton (juce::Graphics& g, juce::ToggleButton& button, bool over, bool down)
{
    // The constructor makes this outline transparent, so the rectangle can be seen only where a
    // button sets its own focus colour.
    if (button.hasKeyboardFocus (true))
    {
        g.setColour (button.findColour (juce::TextEditor::focusedOutlineColourId));
        g.drawRect (button.getLocalBounds());
    }

    const auto height = (float) button.getHeight();
    // The size follows the button's height up to a limit. At a height of 24 the limit of 14
    // applies, giving 15.4, and the box starts 4.3 from the top. At a height of 16 the size is 12
    // * 1.1 = 13.2.
    const auto tickSize = std::min (height * 0.75f, 14.0f) * 1.1f;
    drawTickBox (g, button, 4.0f, (height - tickSize) / 2, tickSize, tickSize, button.getToggleState(),
                 button.isEnabled(), over, down);

    g.setColour (button.findColour (juce::ToggleButton::textColourId)
                     .withMultipliedAlpha (button.isEnabled() ? 1.0f : disabledAlpha));
    // The text begins at the whole part of the tick size plus 5, so at 20 for a tick size of 15.4.
    // It may wrap onto as many as ten lines if the height allows.
    g.setFont (Fonts::regular (textHeight));
    g.drawFittedText (button.getButtonText(),
                      button.getLocalBounds().withTrimmedLeft ((int) tickSize + 5).withTrimmedRight (2),
                      juce::Justification::centredLeft, 10);
}

void VortanLookAndFeel::drawTickBox (juce::Graphics& g, juce::Component&, float x, float y, float width, float height,
                                     bool ticked, bool, bool, bool)
{
    const auto diameter = width * 0.7f;
    const juce::Rectangle<float> circle { x - 2.0f, y + (height - diameter) / 2 + 0.5f, diameter, diameter };

    g.setColour (findColour (juce::ToggleButton::textColourId));
    g.drawEllipse (circle, 1.0f);

    if (ticked)
    {
        g.setColour (findColour (juce::ToggleButton::tickColourId));
        g.fillEllipse (circle.reduced (3.0f));
    }
}

//==============================================================================
juce::Font VortanLookAndFeel::getPopupMenuFont()
{
    return spacedOut (Fonts::regular (textHeight));
}

void VortanLookAndFeel::drawPopupMenuBackground (juce::Graphics& g, int width, int height)
{
    const juce::Rectangle<float> area { (float) width, (float) height };

    g.setColour (findColour (juce::PopupMenu::highlightedBackgroundColourId));
    g.fillRoundedRectangle (area, 2.0f);
    g.setColour (Palette::popupOutline);
    g.drawRoundedRectangle (area, 2.0f, 1.0f);
}

// A row is built from the outside in: the icon column is cut from the left, then the arrow from
// the right, and the texts get what remains. The drawing helpers use the current colour, so it has
// to be set before they are called.
void VortanLookAndFeel::drawPopupMenuItemWithOptions (juce::Graphics& g, const juce::Rectangle<int>& area,
                                                      bool isHighlighted, const juce::PopupMenu::Item& item,
                                                      const juce::PopupMenu::Options&)
{
    constexpr float faintAlpha = 0.3f;
    // A default-constructed colour means that the item has none of its own.
    auto textColour = item.colour != juce::Colour() ? item.colour : findColour (juce::PopupMenu::textColourId);

    if (item.isSeparator)
    {
        g.setColour (textColour.withAlpha (faintAlpha));
        g.fillRect (area.withSizeKeepingCentre (area.getWidth() - 10, 1));
        return;
    }

    if (isHighlighted)
    {
        g.setColour (findColour (juce::PopupMenu::highlightedBackgroundColourId).darker (0.06f));
        g.fillRoundedRectangle (area.reduced (5, 3).toFloat(), 3.0f);
        // The highlight replaces even an item's own colour, so that the text stays readable on the
        // darker bar.
        textColour = findColour (juce::PopupMenu::highlightedTextColourId);
    }

    const auto font = getPopupMenuFont();
    auto row = area.reduced (1);
    // The column is removed whether or not there is an icon, which keeps the names aligned. In a
    // row 24 high at x = 0, the column takes 22 pixels after the 1 pixel margin, and the text
    // starts at 1 + 22 + 7 = 30.
    const auto iconColumn = row.removeFromLeft (row.getHeight()).reduced (1).translated (4, 0);

    g.setColour (textColour.withMultipliedAlpha (item.isEnabled ? 1.0f : faintAlpha));
    drawMenuIconOrTick (g, item, iconColumn.toFloat());

    if (item.subMenu != nullptr)
    {
        const auto arrowHeight = 0.65f * font.getAscent();
        // Taking the arrow's width from the row also moves the shortcut text to the left of it.
        const auto arrowArea = row.removeFromRight ((int) arrowHeight).translated (-5, 0).toFloat();
        drawSubMenuArrow (g, { arrowArea.getX(), arrowArea.getCentreY() }, arrowHeight);
    }

    const auto textArea = row.withTrimmedLeft (7).withTrimmedRight (2).translated (0, -1);
    g.setFont (font);
    g.drawFittedText (item.text, textArea, juce::Justification::centredLeft, 1);
    // The name and the shortcut share one area, from opposite ends. The shortcut has three
    // quarters of the font height, so 12 for 16.
    g.setFont (font.withHeight (font.getHeight() * 0.75f));
    g.drawText (item.shortcutKeyDescription, textArea, juce::Justification::centredRight);
}

void VortanLookAndFeel::drawPopupMenuSectionHeader (juce::Graphics& g, const juce::Rectangle<int>& area,
                                                    const juce::String& name)
{
    g.setFont (Fonts::bold (textHeight));
    g.setColour (findColour (juce::PopupMenu::headerTextColourId));
    // The lowest fifth stays empty to set the header off from its items. In an area 30 high the
    // text sits on the line at 24.
    g.drawFittedText (name, area.withTrimmedLeft (12).withTrimmedRight (4).withHeight (area.proportionOfHeight (0.8f)),
                      juce::Justification::bottomLeft, 1);
}

// A target that sits inside another component puts the menu in the overlay host found for it, even
// if the options name a different parent. Otherwise the options decide, and a null parent makes
// JUCE open the menu in a desktop window.
juce::Component* VortanLookAndFeel::getParentComponentForMenuOptions (const juce::PopupMenu::Options& options)
{
    auto* target = options.getTargetComponent();

    if (target != nullptr && target->getParentComponent() != nullptr)
        return &findOverlayHost (*target);

    return options.getParentComponent();
}

//==============================================================================
juce::Font VortanLookAndFeel::getComboBoxFont (juce::ComboBox& box)
{
    const auto isLarge =
        juce::StringArray { "SpringType", "NoiseType", "Type", "MaterialSwitch" }.contains (box.getName());
    return spacedOut (Fonts::regular (isLarge ? textHeight : smallTextHeight));
}

// No space is kept for an arrow, as drawComboBox paints nothing and the label is all that is seen
// of the box.
void VortanLookAndFeel::positionComboBoxText (juce::ComboBox& box, juce::Label& label)
{
    label.setBounds (1, 1, box.getWidth(), box.getHeight() - 2);
    label.setFont (getComboBoxFont (box));
}

juce::PopupMenu::Options VortanLookAndFeel::getOptionsForComboBoxPopupMenu (juce::ComboBox& box, juce::Label& label)
{
    // A box as tall as a graph still gets a list of ordinary rows.
    constexpr int maxItemHeight = 24;

    // The target component must be set here, because getParentComponentForMenuOptions uses it to
    // find the parent of the list. A label 20 high gives rows of 20, and one 150 high gives rows
    // of 24.
    return juce::PopupMenu::Options()
        .withTargetComponent (box)
        .withMinimumWidth (box.getWidth())
        .withMaximumNumColumns (box.getName() == "NoiseType" ? 2 : 1)
        .withStandardItemHeight (std::min (label.getHeight(), maxItemHeight));
}

//==============================================================================
juce::TextLayout VortanLookAndFeel::layoutTooltipText (const juce::String& text, juce::Colour colour)
{
    // Both getTooltipBounds and drawTooltip call this, so the lines break in the same places when
    // measured and when painted. The colour has no effect on the size, which is why measuring can
    // pass black. Lines are at most 400 wide and are balanced in length.
    juce::AttributedString attributed;
    attributed.setJustification (juce::Justification::centred);
    attributed.append (text, getPopupMenuFont(), colour);

    juce::TextLayout layout;
    layout.createLayoutWithBalancedLineLengths (attributed, 400.0f);
    return layout;
}

juce::Rectangle<int> VortanLookAndFeel::getTooltipBounds (const juce::String& text, juce::Point<int> mouse,
                                                          juce::Rectangle<int> parentArea)
{
    const auto layout = layoutTooltipText (text, juce::Colours::black);
    const auto width = (int) layout.getWidth() + 18;
    const auto height = (int) layout.getHeight() + 9;
    // The tip opens towards the middle of the parent. In a parent 800 wide starting at 0, a tip
    // 118 wide is placed at 600 - 118 - 12 = 470 for a mouse at 600, and at 124 for a mouse at
    // 100. The final constraint moves a tip that would still cross an edge.
    const auto x = mouse.x > parentArea.getCentreX() ? mouse.x - width - 12 : mouse.x + 24;
    const auto y = mouse.y > parentArea.getCentreY() ? mouse.y - height - 6 : mouse.y + 6;

    return juce::Rectangle<int> (x, y, width, height).constrainedWithin (parentArea);
}

void VortanLookAndFeel::drawTooltip (juce::Graphics& g, const juce::String& text, int width, int height)
{
    const juce::Rectangle<float> area { (float) width, (float) height };

    g.setColour (findColour (juce::TooltipWindow::backgroundColourId));
    g.fillRoundedRectangle (area, 3.0f);
    // The constructor sets no tooltip outline, so this colour is the default of LookAndFeel_V4.
    g.setColour (findColour (juce::TooltipWindow::outlineColourId));
    g.drawRoundedRectangle (area.reduced (0.5f), 3.0f, 1.0f);
    // The layout is centred in the area, which shares out the padding added by getTooltipBounds on
    // both sides.
    layoutTooltipText (text, findColour (juce::TooltipWindow::textColourId)).draw (g, area);
}

//==============================================================================
int VortanLookAndFeel::getMinimumScrollbarThumbSize (juce::ScrollBar& scrollBar)
{
    // The smaller dimension is the bar's thickness in either orientation, so a bar 8 thick has a
    // thumb at least 16 long.
    return 2 * std::min (scrollBar.getWidth(), scrollBar.getHeight());
}

void VortanLookAndFeel::drawCornerResizer (juce::Graphics& g, int width, int height, bool over, bool)
{
    const auto area = juce::Rectangle<float> ((float) width, (float) height).reduced (2.0f);

    // With 2 pixels taken off each side, a resizer of 4 pixels or less has nothing to draw.
    if (! area.isEmpty())
        artwork::drawIcon (g, artwork::Icon::resizer, area, juce::Colours::lightgrey.withAlpha (over ? 1.0f : 0.3f));
}
} // namespace vortan
