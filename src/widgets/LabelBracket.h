#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A bracket over a group of controls, with an opening in the middle for their heading. */
class LabelBracket : public juce::Component
{
public:
    LabelBracket();

    /** The width of the heading that the opening is to take. */
    void setGap (int);

    void paint (juce::Graphics&) override;

protected:
    /** Draws both halves. Each runs from its tip at the side, through the corner, to the opening. */
    void paintHalves (juce::Graphics&, juce::Colour, juce::Point<float> leftTip, float lineY) const;

private:
    int gap = 10;
};

/** The same under a group, in a dimmer colour. */
class LabelBracketReversed : public LabelBracket
{
public:
    void paint (juce::Graphics&) override;
};
