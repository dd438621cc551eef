#pragma once

#include "widgets/VortanBubble.h"

/** The about card. The component covers the whole plug-in window, so that a click anywhere closes it. */
class AboutWindow final : public juce::Component
{
public:
    AboutWindow();

    void show();
    void hide();

    void paint (juce::Graphics&) override;
    void resized() override;
    void mouseDown (const juce::MouseEvent&) override;

private:
    /** A row across the card, with y counted from the card's top. */
    juce::Rectangle<int> getRow (int y, int height) const;
    void logoClicked();

    vortan::VortanBubble bubble;
    juce::ComponentAnimator animator;
    int logoClicks = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AboutWindow)
};
