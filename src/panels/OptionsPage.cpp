#include "panels/OptionsPage.h"

#include "processor/Vyrmoth2AudioProcessor.h"
#include "widgets/Fonts.h"
#include "widgets/Palette.h"
#include "widgets/SectionHeading.h"

namespace
{
void styleLabel (juce::Label& label, const juce::Font& font, juce::Justification justification)
{
    label.setFont (font);
    label.setJustificationType (justification);
    label.setColour (juce::Label::textColourId, Palette::pageText);
    label.setInterceptsMouseClicks (false, false);
}
} // namespace

OptionsPage::OptionsPage (Vyrmoth2AudioProcessor& processorToEdit, int titleY) : processor (processorToEdit)
{
    styleLabel (titleLabel, Fonts::bold (16.0f), juce::Justification::centred);
    titleLabel.setBounds (0, titleY, 0, 14);

    addAndMakeVisible (background);
    addAndMakeVisible (titleLabel);
    setSize (1079, 254);
}

void OptionsPage::resized()
{
    background.setBounds (getLocalBounds());
    titleLabel.setSize (getWidth(), titleLabel.getHeight());
}

void OptionsPage::visibilityChanged()
{
    if (isVisible())
        showOptions();
}

void OptionsPage::showOptions()
{
    for (const auto& refresh : refreshers)
        refresh();
}

void OptionsPage::saveSettings()
{
    if (! processor.saveGlobalSettings())
        dialogs.report ("Problem saving Settings", "The change holds for now, but could not be written to "
                                                       + GlobalSettings::getProductSettingsFile().getFullPathName());
}

//==============================================================================
template <typename Control, typename... Arguments>
Control& OptionsPage::add (Area area, Arguments&&... arguments)
{
    auto& control = *controls.emplace_back (std::make_unique<Control> (std::forward<Arguments> (arguments)...));
    control.setBounds (area);
    addAndMakeVisible (control);
    return static_cast<Control&> (control);
}

void OptionsPage::setPageTitle (const juce::String& text)
{
    titleLabel.setText (text, juce::dontSendNotification);
}

void OptionsPage::addHeading (const juce::String& text, Area area)
{
    add<SectionHeading> (area, text);
}

void OptionsPage::addCaption (const juce::String& text, Area area)
{
    styleLabel (add<juce::Label> (area, juce::String(), text), Fonts::regular (14.0f),
                juce::Justification::centredLeft);
}

void OptionsPage::addFrame (Area area)
{
    add<vortan::RoundedBox> (area, vortan::RoundedBox::Style::field);
}

juce::TextButton& OptionsPage::addButton (const juce::String& text, Area area, std::function<void()> onClick)
{
    auto& button = add<juce::TextButton> (area, text);
    button.onClick = std::move (onClick);
    return button;
}

void OptionsPage::addToggle (const juce::String& text, Area area, std::function<bool()> get,
                             std::function<void (bool)> set)
{
    auto& toggle = add<juce::ToggleButton> (area, text);
    toggle.onClick = [&toggle, set] { set (toggle.getToggleState()); };
    refreshers.push_back ([&toggle, get] { toggle.setToggleState (get(), juce::dontSendNotification); });
}

void OptionsPage::addBox (const juce::String& caption, int captionX, Area area, const std::vector<Item>& items,
                          std::function<int()> get, std::function<void (int)> set)
{
    addCaption (caption, area.withLeft (captionX).withRight (area.getX() + 4).withTrimmedBottom (1));
    addFrame (area);

    auto& box = add<vortan::VortanBox> (area.withTop (area.getY() - 1));
    box.setTitle (caption);
    box.setScrollWheelEnabled (true);

    for (const auto& item : items)
    {
        box.addItem (item.text, item.id);

        if (item.separatorAfter)
            box.addSeparator();
    }

    box.onChange = [&box, set] { set (box.getSelectedId()); };
    refreshers.push_back ([&box, get] { box.setSelectedId (get(), juce::dontSendNotification); });
}
