/*
 * Lays out a page of controls from the top down and keeps them in step with their options. A page
 * calls beginSection first, as addToggle and addBox take their rows from the section's running y.
 * Both give their control a callback that hands the user's choice to the option, and a refresher
 * that reads the option back. showOptions runs the refreshers without notifications, so that a
 * refresh does not count as a choice.
 */
#include "panels/OptionsPage.h"

#include "processor/Vyrmoth2AudioProcessor.h"
#include "widgets/Fonts.h"
#include "widgets/Palette.h"
#include "widgets/SectionHeading.h"

#include <algorithm>
#include <utility>

namespace
{
constexpr int headingHeight = 14;
constexpr int rowHeight = 22;
constexpr int captionWidth = 90;

void styleLabel (juce::Label& label, const juce::Font& font, juce::Justification justification)
{
    label.setFont (font);
    label.setBorderSize ({ 0, 2, 1, 2 });
    label.setJustificationType (justification);
    label.setColour (juce::Label::textColourId, Palette::pageText);
    label.setInterceptsMouseClicks (false, false);
}
} // namespace

OptionsPage::OptionsPage (Vyrmoth2AudioProcessor& processorToEdit) : processor (processorToEdit)
{
    styleLabel (titleLabel, Fonts::bold (16.0f), juce::Justification::centred);

    // Siblings are drawn in the order in which they are added, so the background has to come
    // first.
    addAndMakeVisible (background);
    addAndMakeVisible (titleLabel);
    // This calls resized() during construction, when an override in a derived class is not reached
    // yet.
    setSize (1079, 254);
}

void OptionsPage::resized()
{
    background.setBounds (getLocalBounds());
    titleLabel.setBounds (0, 8, getWidth(), headingHeight);
}

void OptionsPage::visibilityChanged()
{
    // The callback also comes when the page is hidden, and then there is nothing to refresh.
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
        reportFailedSave ("The change holds for now, but will not be remembered.");
}

void OptionsPage::reportFailedSave (const juce::String& consequence)
{
    const auto path = GlobalSettings::getProductSettingsFile().getFullPathName();
    dialogs.report ("Problem saving Settings", "Could not write " + path + "\n\n" + consequence);
}

//==============================================================================
template <typename Control, typename... Arguments>
Control& OptionsPage::add (Area area, Arguments&&... arguments)
{
    // The vector owns the control through a pointer, so the reference returned stays valid when
    // the vector grows. The callbacks and refreshers below hold on to such references.
    auto& control = *controls.emplace_back (std::make_unique<Control> (std::forward<Arguments> (arguments)...));
    control.setBounds (area);
    addAndMakeVisible (control);
    return static_cast<Control&> (control);
}

void OptionsPage::setPageTitle (const juce::String& text)
{
    titleLabel.setText (text, juce::dontSendNotification);
}

void OptionsPage::beginSection (const juce::String& heading, Section newSection)
{
    section = newSection;

    // The bracket's tips lie inside its component, and are to meet the edges of the rows.
    add<SectionHeading> (Area (section.x, section.y, section.width, headingHeight).expanded (6, 0), heading);
    // The gap below a heading is the one between rows, but at least 2: at a pitch of 25 the first
    // row starts 14 + 3 = 17 below the heading's top, at a pitch of 22 it starts 16 below.
    section.y += headingHeight + std::max (2, section.rowPitch - rowHeight);
}

OptionsPage::Area OptionsPage::takeRow()
{
    // The row gets the old y while the section moves on by its pitch. The height does not follow
    // the pitch, so at a pitch of 20 neighbouring rows overlap by 2.
    return { section.x, std::exchange (section.y, section.y + section.rowPitch), section.width, rowHeight };
}

OptionsPage::Area OptionsPage::takeRowWithCaption (const juce::String& caption)
{
    auto row = takeRow();
    auto& label = add<juce::Label> (row.removeFromLeft (captionWidth), juce::String(), caption);
    styleLabel (label, Fonts::regular (14.0f), juce::Justification::centredLeft);
    return row;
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

void OptionsPage::addToggle (const juce::String& text, const Binding<bool>& option)
{
    auto& toggle = add<juce::ToggleButton> (takeRow(), text);
    // The function is copied out of the binding, which may be gone by the time of the click.
    toggle.onClick = [&toggle, set = option.set] { set (toggle.getToggleState()); };
    refreshers.push_back ([&toggle, get = option.get] { toggle.setToggleState (get(), juce::dontSendNotification); });
}

// The box first moves down by what the pitch lacks of 25: by 5 at a pitch of 20, not at all from
// 25 up. The shift stays in section.y, so the rows after it move too.
void OptionsPage::addBox (const juce::String& caption, const std::vector<Item>& items, const Binding<int>& option)
{
    // Toggles may stand closer together than a frame may stand to its neighbour.
    section.y += std::max (0, rowHeight + 3 - section.rowPitch);

    const auto area = takeRowWithCaption (caption);
    // Added before the box, so that it is drawn behind it.
    addFrame (area);

    auto& box = add<vortan::VortanBox> (area.withTrimmedBottom (1));
    box.setTitle (caption);
    box.setScrollWheelEnabled (true);

    for (const auto& item : items)
    {
        box.addItem (item.text, item.id);

        if (item.separatorAfter)
            box.addSeparator();
    }

    box.onChange = [&box, set = option.set] { set (box.getSelectedId()); };
    refreshers.push_back ([&box, get = option.get] { box.setSelectedId (get(), juce::dontSendNotification); });
}
