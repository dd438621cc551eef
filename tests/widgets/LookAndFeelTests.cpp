/*
 * Calls the look-and-feel classes directly, without going through a visible control in most cases,
 * and checks the fonts, menu parents, tooltip bounds and icons they produce. The window fixture
 * supplies the main style; the list and navigation styles are made where they are needed. Icons
 * are compared by counting the pixels that differ between two drawings of the same button size.
 */
#include "ControlFixture.h"

#include "widgets/Fonts.h"
#include "widgets/ListLookAndFeel.h"
#include "widgets/NavigationLookAndFeel.h"

namespace
{
using Style = WindowFixture;

TEST_F (Style, LabelsAreDrawnInTheEmbeddedTypefaces)
{
    using juce::Font;

    // Each case holds the label's name, the font it is given and the font it should get. The size
    // is kept and bold stays bold, but bold italic becomes regular. The named label ignores its
    // own font: 10 becomes bold 27.
    const std::tuple<const char*, Font, Font> cases[] {
        { "", Font (13.0f), Fonts::regular (13.0f) },
        { "", Font (16.0f, Font::bold), Fonts::bold (16.0f) },
        { "", Fonts::bold (12.0f), Fonts::bold (12.0f) },
        { "", Font (16.0f, Font::bold | Font::italic), Fonts::regular (16.0f) },
        { "pluginName", Font (10.0f), Fonts::bold (27.0f) },
    };

    for (const auto& [name, given, expected] : cases)
    {
        juce::Label label (name);
        label.setFont (given);

        const auto font = window.style.getLabelFont (label);
        EXPECT_EQ (font.getTypefacePtr(), expected.getTypefacePtr());
        EXPECT_EQ (font.getTypefacePtr()->getName(), "Open Sans");
        EXPECT_EQ (font.getHeight(), expected.getHeight());
    }

    // A bold text wider than the regular one shows that the two weights are really different
    // typefaces.
    EXPECT_GT (Fonts::bold (20.0f).getStringWidth ("Vyrmoth"), Fonts::regular (20.0f).getStringWidth ("Vyrmoth"));
    // Styling a window must leave the default look and feel, which is shared by the whole process,
    // as it was.
    EXPECT_EQ (dynamic_cast<vortan::VortanLookAndFeel*> (&juce::LookAndFeel::getDefaultLookAndFeel()), nullptr);
}

TEST_F (Style, MenuOfANestedControlOpensInTheWindowWhereItHasRoom)
{
    juce::Component row, cell;
    row.setBounds (0, 100, 600, 20);
    cell.setBounds (100, 0, 80, 20);
    window.addAndMakeVisible (row);
    row.addAndMakeVisible (cell);

    // The cell and its row are only 20 pixels high, so the menu has to climb past both to the
    // window. Options that name no target get no parent.
    EXPECT_EQ (window.style.getParentComponentForMenuOptions (Dialogs::menuBelow (cell)), &window);
    EXPECT_EQ (window.style.getParentComponentForMenuOptions ({}), nullptr);
}

TEST_F (Style, TooltipStaysInsideItsParentAndClearOfTheMouse)
{
    const auto area = window.getLocalBounds();

    // At the edges the tooltip has to move to the other side of the mouse to stay inside the area.
    for (const auto mouse : { area.getTopLeft(), area.getTopRight(), area.getBottomLeft(), area.getCentre() })
    {
        const auto bounds = window.style.getTooltipBounds ("Lock all parameters and load IR only", mouse, area);
        EXPECT_TRUE (area.contains (bounds) && ! bounds.contains (mouse)) << bounds.toString();
    }
}

TEST_F (Style, IconButtonsShowTheirStateByShapeAndNoText)
{
    ListLookAndFeel list;
    NavigationLookAndFeel navigation;

    // The last value tells whether switching the button on changes its drawn shape. Where it is
    // false, both states must give identical pixels.
    const std::tuple<juce::LookAndFeel*, const char*, bool> cases[] {
        { &list, "play_icon", true },         { &list, "reverse_icon", true }, { &list, "browserSize_icon", true },
        { &list, "photo_icon", false },       { &list, "phase_icon", false },  { &list, "import_icon", false },
        { &list, "deselect_icon", false },    { &list, "-", false },           { &navigation, "irLink_icon", true },
        { &navigation, "irLock_icon", true },
    };

    for (const auto& [style, key, changesShape] : cases)
    {
        const auto draw = [lookAndFeel = style] (const juce::String& text, bool on)
        {
            juce::TextButton button (text);
            button.setSize (32, 31);
            button.setToggleState (on, juce::dontSendNotification);
            button.setLookAndFeel (lookAndFeel);

            // Starts out transparent and receives only the button's text layer, so no background
            // can hide or add a difference.
            juce::Image image (juce::Image::ARGB, 32, 31, true);
            juce::Graphics g (image);
            lookAndFeel->drawButtonText (g, button, false, false);
            return image;
        };

        SCOPED_TRACE (key);
        // Something is drawn at all, compared with a button without text.
        EXPECT_GT (test::countDifferentPixels (draw (key, false), draw ("", false)), 0);
        // With a space added, the text no longer matches the key. A difference therefore shows
        // that the key gives an icon and not its own letters.
        EXPECT_GT (test::countDifferentPixels (draw (key, false), draw (juce::String (key) + " ", false)), 0);
        EXPECT_EQ (test::countDifferentPixels (draw (key, false), draw (key, true)) > 0, changesShape);
    }
}
} // namespace
