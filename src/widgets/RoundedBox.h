#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace vortan
{
/** A rounded panel behind a group of controls. It leaves the mouse to them. */
class RoundedBox : public juce::Component
{
public:
    /** The looks that the pages share. */
    enum class Style
    {
        panel, ///< A box of a slot.
        page,  ///< The background of a page.
        field  ///< The sunken frame of a text field or a combo box.
    };

    RoundedBox();
    explicit RoundedBox (Style);

    void setColours (juce::Colour innerOutline, juce::Colour outerOutline, juce::Colour fill);
    void setCornerSize (int);

    /** Hides the box with a short fade. */
    void fadeOut();

    void paint (juce::Graphics&) override;

protected:
    juce::Rectangle<float> getBody() const;
    void paintFill (juce::Graphics&) const;
    void paintOutlines (juce::Graphics&) const;

    float cornerSize = 3.0f;
    juce::Colour fill { 0xff1f2020 }, innerOutline { 0xff000000 }, outerOutline { 0xff1f2122 };
};

/** The frame around a group of header buttons, in the header's colours. */
class VortanTopBox : public RoundedBox
{
public:
    VortanTopBox();
};

/** Only the fill of a box, to lie under a display. */
class RoundedBoxBack : public RoundedBox
{
public:
    using RoundedBox::setColour;
    void setColour (juce::Colour newFill) { setColours (innerOutline, outerOutline, newFill); }

    void paint (juce::Graphics& g) override { paintFill (g); }
};

/** Only the outlines of a box, to lie over a display. */
class RoundedBoxFront : public RoundedBox
{
public:
    void setColours (juce::Colour inner, juce::Colour outer) { RoundedBox::setColours (inner, outer, fill); }

    void paint (juce::Graphics& g) override { paintOutlines (g); }
};
} // namespace vortan

/** A box with a slightly lighter strip along its bottom, divided off by a line. */
class RoundedBoxWithSeparator : public vortan::RoundedBox
{
public:
    using RoundedBox::RoundedBox;

    /** The height of the strip. */
    void setSeparatorOffset (int);

    void paint (juce::Graphics&) override;

private:
    int separatorOffset = 30;
};
