/*
 * Styles the buttons and table headers of pages with lists. The constructor sets the default
 * colours, and a button is then drawn in two passes: drawButtonBackground() picks corners and fill
 * by the button's text, and drawButtonText() draws an icon if that text is a key, or else a
 * caption. Header cells and drawColumnDivider() share one pair of groove lines, so that dividers
 * drawn over the rows line up with those in the header.
 */
#include "widgets/ListLookAndFeel.h"

#include "widgets/Fonts.h"
#include "widgets/ListIcons.h"
#include "widgets/Palette.h"

#include <map>
#include <utility>

namespace
{
/** Columns after this one have no divider at their right. */
constexpr int lastDividedColumnId = 6;

void drawSortArrow (juce::Graphics& g, juce::Rectangle<int> area, bool forwards)
{
    juce::Path arrow;
    // The coordinates give only the shape, as the transform scales it to the area. Y grows
    // downwards, so a tip at -0.8 points up, which marks a forwards sort.
    arrow.addTriangle (0.0f, 0.0f, 0.5f, forwards ? -0.8f : 0.8f, 1.0f, 0.0f);
    g.fillPath (arrow, arrow.getTransformToScaleToFit (area.reduced (2).toFloat(), true));
}

/** A dark line and a light one beside it, which together look like a groove. */
const std::pair<int, juce::Colour> grooveLines[] { { 2, Palette::outline }, { 1, Palette::tableRule } };
} // namespace

ListLookAndFeel::ListLookAndFeel()
{
    using namespace juce;

    setColours ({ { Label::textColourId, Palette::pageText },
                  { Label::textWhenEditingColourId, Palette::pageText },
                  { ComboBox::arrowColourId, Colour (0xebdadada) },
                  { TextButton::buttonColourId, Colour (0x80202020) },
                  { TextButton::textColourOffId, Palette::pageText },
                  { TextButton::textColourOnId, Palette::pageText },
                  { ToggleButton::textColourId, Palette::pageText },
                  { ToggleButton::tickColourId, Palette::pageText },
                  { TextEditor::textColourId, Palette::listText },
                  { TextEditor::highlightColourId, Colour (0xff535353) },
                  { TextEditor::highlightedTextColourId, Colour (0xffa0a3a6) },
                  { CaretComponent::caretColourId, Colour (0xffdadee1) },
                  { ScrollBar::thumbColourId, Palette::pageText },
                  { ListBox::textColourId, Palette::listText },
                  { TableHeaderComponent::backgroundColourId, Colours::transparentBlack },
                  { TableHeaderComponent::highlightColourId, Palette::listText },
                  { TableHeaderComponent::textColourId, Palette::listText } });
}

void ListLookAndFeel::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& background,
                                            bool over, bool down)
{
    // These sit in pairs in the bottom corners of the waveform's box.
    static const std::map<juce::String, Corners> joinedButtons { { "play_icon", { false, false, true, false } },
                                                                 { "photo_icon", { false, true, false, true } },
                                                                 { "phase_icon", { true, false, true, false } },
                                                                 { "reverse_icon", { false, false, false, true } } };
    const auto& key = button.getButtonText();
    const auto joined = joinedButtons.find (key);
    auto fill = getBodyColour (button, background);

    // The body of this button is its only sign of state, as its icon draws nothing, so these two
    // colours replace the background that was passed in.
    if (key == "irEnable_icon")
        fill = juce::Colour (button.getToggleState() ? 0xff5a7582 : 0xff1e2832);
    else if (key == "browserSize_icon")
        fill = fill.withAlpha (0.2f);

    // The two steps add up, so a button that is pressed under the mouse is brightened twice. An
    // amount of 0 leaves a colour as it is.
    drawButtonBody (g, button, joined != joinedButtons.end() ? joined->second : Corners(),
                    fill.brighter (over ? 0.08f : 0.0f).brighter (down ? 0.12f : 0.0f),
                    Palette::softOutline.darker (down ? 0.2f : 0.0f));
}

void ListLookAndFeel::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    // Set before the icon is tried, because drawListIcon() draws in the current colour.
    g.setColour (getTextColour (button, button.getToggleState()));

    if (drawListIcon (g, button))
        return;

    const auto& text = button.getButtonText();
    const auto font = text == "+" ? Fonts::regular (18.0f) : getTextButtonFont (button, button.getHeight());

    // A slot's caption leaves room for the slot's power button.
    const auto area = getTextArea (button, font).withTrimmedLeft (text.startsWith ("IR ") ? 12.0f : 0.0f);

    g.setFont (font);
    g.drawText (text, area, juce::Justification::centred);
}

void ListLookAndFeel::drawTableHeaderColumn (juce::Graphics& g, juce::TableHeaderComponent& header,
                                             const juce::String& columnName, int columnId, int width, int height,
                                             bool over, bool down, int columnFlags)
{
    using Header = juce::TableHeaderComponent;
    const juce::Rectangle<int> area { width, height };

    if (over || down)
    {
        g.setColour (juce::Colour (down ? 0x4cc0c1c1 : 0x30b4b5b5));
        // Two pixels stay free at the right and at the bottom, where the groove lines go.
        g.fillRoundedRectangle (area.withTrimmedRight (2).withTrimmedBottom (2).toFloat(), 1.0f);
    }

    auto textArea = area.reduced (4, 0);
    g.setColour (header.findColour (Header::textColourId));

    // The arrow's strip is cut from the text area before the name is drawn, so a long name is
    // fitted beside the arrow and doesn't run under it. A height of 24 gives a strip 12 wide.
    if ((columnFlags & (Header::sortedForwards | Header::sortedBackwards)) != 0)
        drawSortArrow (g, textArea.removeFromRight (height / 2), (columnFlags & Header::sortedForwards) != 0);

    g.setFont (Fonts::bold ((float) height * 0.55f));
    g.drawFittedText (columnName, textArea, juce::Justification::centredLeft, 1);

    // The insets 2 and 1 pick the last two rows of pixels: 22 and 23 for a height of 24.
    for (const auto& [inset, colour] : grooveLines)
    {
        g.setColour (colour);
        g.drawHorizontalLine (area.getBottom() - inset, 0.0f, (float) area.getRight());
    }

    // Ends 2 above the bottom, so that the divider doesn't cross the lines just drawn.
    drawColumnDivider (g, columnId, area.getRight(), 0.0f, (float) area.getBottom() - 2.0f);
}

void ListLookAndFeel::drawColumnDivider (juce::Graphics& g, int columnId, int right, float top, float bottom)
{
    // Tests the column's id and not its place, so a column keeps or lacks its divider wherever it
    // is moved to.
    if (columnId > lastDividedColumnId)
        return;

    for (const auto& [inset, colour] : grooveLines)
    {
        g.setColour (colour);
        g.drawVerticalLine (right - inset, top, bottom);
    }
}
