#pragma once

#include "widgets/LabelBracket.h"

/** The bold heading of a group of controls on a page, in a bracket as wide as the component. 14 pixels high. */
class SectionHeading : public LabelBracket
{
public:
    explicit SectionHeading (const juce::String& text);

    void setText (const juce::String&);

    void paint (juce::Graphics&) override;
};
