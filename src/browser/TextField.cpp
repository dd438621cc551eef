#include "browser/TextField.h"

#include "widgets/Fonts.h"
#include "widgets/Palette.h"

TextField::TextField (const juce::String& title, juce::Colour fill)
{
    setTitle (title);
    setFont (Fonts::regular (14.0f));
    setColour (textColourId, Palette::listText);
    setJustification (juce::Justification::centredLeft);
    setBorder ({ 1, 2, 1, 3 });
    setIndents (5, 0);

    frame.setColours (Palette::softOutline, Palette::outerOutline, fill);
    addAndMakeVisible (frame, 0);
}

void TextField::resized()
{
    TextEditor::resized();

    // A frame has its shadow below it, so this centres it on the text.
    frame.setBounds (getLocalBounds().withTrimmedTop (1));
}
