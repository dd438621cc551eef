/*
 * Gives the sections of the window one way to build their children. Knobs and switches are created
 * without an area, then bound and placed by their own setup(), and only then registered, because
 * the registry reads the bound parameter. From then on the registry keeps them up to date, while
 * captions and toggles are left to the section that made them.
 */
#include "editor/controls/Section.h"

#include "widgets/Fonts.h"
#include "widgets/Palette.h"

Section::Section (Vyrmoth2AudioProcessor& owner, ControlRegistry& registry) : processor (owner), controls (registry)
{
    setInterceptsMouseClicks (false, true);
}

void Section::place (juce::Component& child, Area area)
{
    child.setBounds (area);
    addAndMakeVisible (child);
}

vortan::VortanKnob& Section::addKnob (juce::RangedAudioParameter* parameter, artwork::Picture filmStrip,
                                      Position position, int numFrames)
{
    auto& knob = add<vortan::VortanKnob> ({});
    knob.setup (parameter, artwork::getImage (filmStrip), numFrames, position.x, position.y);
    controls.add (knob);
    return knob;
}

void Section::addCaptionedKnob (const juce::String& caption, juce::RangedAudioParameter* parameter,
                                artwork::Picture filmStrip, Position position)
{
    const auto& knob = addKnob (parameter, filmStrip, position);
    addCaption (caption, captionAreaBelow (knob.getBounds()));
}

vortan::VortanButton& Section::addSwitch (juce::RangedAudioParameter* parameter, Position position,
                                          artwork::Picture off, artwork::Picture on)
{
    auto& button = add<vortan::VortanButton> ({});
    button.setup (parameter, artwork::getImage (off), artwork::getImage (on), position.x, position.y);
    controls.add (button);
    return button;
}

void Section::placeBox (vortan::VortanBox& box, juce::RangedAudioParameter* parameter, Area area)
{
    // Takes no ownership, unlike add(): the caller must keep the box alive.
    addAndMakeVisible (box);
    box.setup (parameter, area.getX(), area.getY(), area.getWidth(), area.getHeight());
    controls.add (box);
}

VortanLabel& Section::addCaption (const juce::String& text, Area area, float fontHeight)
{
    auto& label = add<VortanLabel> (area, juce::String(), text);
    label.setFont (Fonts::regular (fontHeight));
    label.setBorderSize ({});
    label.setJustificationType (juce::Justification::centred);
    label.setColour (juce::Label::textColourId, Palette::caption);
    // Lets clicks through to whatever lies below. A caller that wants them for the label has to
    // turn them on again.
    label.setInterceptsMouseClicks (false, false);
    return label;
}

Section::Area Section::captionAreaBelow (Area control)
{
    // A control of 40 by 40 at 100, 50 gets a caption of 50 by 14 at 95, 94.
    return control.withY (control.getBottom() + 4).withHeight (14).expanded (5, 0);
}

juce::TextButton& Section::addToggle (const juce::String& text, const juce::String& tooltip, Area area,
                                      juce::LookAndFeel& style, std::function<void (bool)> onToggle)
{
    auto& button = add<juce::TextButton> (area, text, tooltip);
    button.setTitle (tooltip.isNotEmpty() ? tooltip : text);
    // The button only refers to the style, which must therefore outlive it.
    button.setLookAndFeel (&style);
    button.setClickingTogglesState (true);
    button.setWantsKeyboardFocus (false); // or Return, meant for the host, would click it again
    // The button has already switched when this runs, so onToggle receives the new state.
    // showState() sends no notification and so does not lead here.
    button.onClick = [&button, toggled = std::move (onToggle)] { toggled (button.getToggleState()); };
    return button;
}
