#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A thin line that pages draw between controls which belong together. Ignores the mouse. */
class Connector : public juce::Component
{
protected:
    Connector();

    /** Strokes a line through the points. */
    static void drawLine (juce::Graphics&, std::initializer_list<juce::Point<float>> points);
    static void drawDot (juce::Graphics&, juce::Point<float> centre);
};

/** Runs from a dot at the bottom left along the bottom and up the right side. */
class FadeLink final : public Connector
{
public:
    void paint (juce::Graphics&) override;
};

/** Runs from a dot at the top left to the right. */
class StraightLink final : public Connector
{
public:
    void paint (juce::Graphics&) override;
};

/** Runs from top to bottom. */
class StraightLine final : public Connector
{
public:
    void paint (juce::Graphics&) override;
};
