#pragma once

#include "widgets/RoundedBox.h"

/** One line of text in a sunken frame. */
class TextField final : public juce::TextEditor
{
public:
    /** @param title  What a screen reader calls the field. */
    TextField (const juce::String& title, juce::Colour fill);

    void resized() override;

private:
    vortan::RoundedBox frame;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TextField)
};
