#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <utility>

namespace vortan
{
/** The editor's drawing style: flat and light grey, with dark text in Open Sans.

    Some components are styled by their name. A label named "pluginName" is the large bold title, and one named
    "ignoreFont" keeps its font. Combo boxes named "SpringType", "NoiseType", "Type" or "MaterialSwitch" have
    larger text, and the list of "NoiseType" has two columns.
*/
class VortanLookAndFeel : public juce::LookAndFeel_V4
{
public:
    VortanLookAndFeel();

    juce::Typeface::Ptr getTypefaceForFont (const juce::Font&) override;
    juce::Font getLabelFont (juce::Label&) override;
    juce::Font getSliderPopupFont (juce::Slider&) override;

    juce::Font getTextButtonFont (juce::TextButton&, int buttonHeight) override;
    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour&, bool over, bool down) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool over, bool down) override;
    void drawToggleButton (juce::Graphics&, juce::ToggleButton&, bool over, bool down) override;
    void drawTickBox (juce::Graphics&, juce::Component&, float x, float y, float width, float height, bool ticked,
                      bool enabled, bool over, bool down) override;

    juce::Font getPopupMenuFont() override;
    void drawPopupMenuBackground (juce::Graphics&, int width, int height) override;
    void drawPopupMenuItemWithOptions (juce::Graphics&, const juce::Rectangle<int>& area, bool isHighlighted,
                                       const juce::PopupMenu::Item&, const juce::PopupMenu::Options&) override;
    void drawPopupMenuSectionHeader (juce::Graphics&, const juce::Rectangle<int>&, const juce::String&) override;
    void drawPopupMenuUpDownArrow (juce::Graphics&, int, int, bool) override {}
    juce::Component* getParentComponentForMenuOptions (const juce::PopupMenu::Options&) override;
    int getPopupMenuBorderSize() override { return 2; }
    int getDefaultMenuBarHeight() override { return 24; }

    juce::Font getComboBoxFont (juce::ComboBox&) override;
    void drawComboBox (juce::Graphics&, int, int, bool, int, int, int, int, juce::ComboBox&) override {}
    void positionComboBoxText (juce::ComboBox&, juce::Label&) override;
    juce::PopupMenu::Options getOptionsForComboBoxPopupMenu (juce::ComboBox&, juce::Label&) override;

    juce::Rectangle<int> getTooltipBounds (const juce::String&, juce::Point<int>, juce::Rectangle<int>) override;
    void drawTooltip (juce::Graphics&, const juce::String&, int width, int height) override;

    int getMinimumScrollbarThumbSize (juce::ScrollBar&) override;
    void drawCornerResizer (juce::Graphics&, int width, int height, bool over, bool dragging) override;
    void drawResizableFrame (juce::Graphics&, int, int, const juce::BorderSize<int>&) override {}

protected:
    /** Which corners of a button's body are rounded. */
    struct Corners
    {
        bool topLeft = true, topRight = true, bottomLeft = true, bottomRight = true;
    };

    void setColours (std::initializer_list<std::pair<int, juce::Colour>> coloursById);

    static void drawButtonBody (juce::Graphics&, const juce::Button&, Corners, juce::Colour fill, juce::Colour outline);
    static juce::Colour getBodyColour (const juce::Button&, juce::Colour background);
    static juce::Colour getTextColour (const juce::Button&, bool asIfOn);
    static juce::Rectangle<float> getTextArea (const juce::Button&, const juce::Font&);

private:
    juce::TextLayout layoutTooltipText (const juce::String&, juce::Colour);
};
} // namespace vortan
