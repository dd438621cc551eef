/*
 * Draws navigation buttons as joined strips of tabs, with icons for two special captions. The
 * caption alone decides which corners are round and whether an icon appears, so a button's text
 * has to match the lists and keys here exactly, including case. The toggle state then picks
 * between the two forms of an icon and goes into the choice of text colour.
 */
#include "widgets/NavigationLookAndFeel.h"

#include "widgets/Artwork.h"
#include "widgets/Palette.h"

NavigationLookAndFeel::NavigationLookAndFeel()
{
    const auto textColour = Palette::text.brighter (0.15f);

    setColours ({ { juce::TextButton::buttonColourId, Palette::tab },
                  { juce::TextButton::buttonOnColourId, Palette::selectedTab },
                  { juce::TextButton::textColourOffId, textColour },
                  { juce::TextButton::textColourOnId, textColour } });
}

void NavigationLookAndFeel::drawButtonBackground (juce::Graphics& g, juce::Button& button,
                                                  const juce::Colour& background, bool over, bool down)
{
    static const juce::StringArray firstTabs { "IR 1", "BROWSER" }, lastTabs { "IR 2", "SETTINGS" };
    static const juce::StringArray innerTabs { "GENERATOR", "SPACE SIM", "LFOs", "FILTERS", "EFFECTS", "EXPORT" };

    const auto& caption = button.getButtonText();
    // A side is round unless a list rules it out: "IR 1" is round at the left only, "IR 2" at the
    // right only, and "FILTERS" at neither. A caption in no list, such as "irLink_icon", is round
    // on both sides, and so would a tab be whose caption was changed only where the button is
    // made.
    const auto roundLeft = ! innerTabs.contains (caption) && ! lastTabs.contains (caption);
    const auto roundRight = ! innerTabs.contains (caption) && ! firstTabs.contains (caption);

    drawButtonBody (g, button, { roundLeft, roundRight, roundLeft, roundRight },
                    getBodyColour (button, background).brighter (over ? 0.08f : 0.0f).brighter (down ? 0.05f : 0.0f),
                    Palette::outline);
}

void NavigationLookAndFeel::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    using artwork::Icon;

    const auto& caption = button.getButtonText();
    const auto on = button.getToggleState();
    const auto colour = getTextColour (button, on);
    const auto iconArea = button.getLocalBounds().reduced (8).toFloat();

    if (caption == "irLink_icon")
    {
        artwork::drawIcon (g, on ? Icon::linkClosed : Icon::linkBroken, iconArea, colour);
    }
    else if (caption == "irLock_icon")
    {
        artwork::drawIcon (g, on ? Icon::padlockClosed : Icon::padlockOpen, iconArea, colour);
    }
    else
    {
        const auto font = getTextButtonFont (button, button.getHeight());
        g.setFont (font);
        g.setColour (colour);
        g.drawText (caption, getTextArea (button, font).translated (0.0f, -1.0f), juce::Justification::centred);
    }
}
