/*
 * Puts bubbles under a knob, one to show a text and one to type a value in. Both open through
 * showWithSize, which places the bubble on the overlay host, cancels a pending fade-out and starts
 * the timer. Each tick moves the alpha one step up, or down once the time set by fadeOutAfter has
 * come. The timer rests when the bubble is hidden, or fully shown with no fade-out pending.
 */
#include "widgets/KnobBubbles.h"

#include "widgets/Fonts.h"
#include "widgets/OverlayHost.h"
#include "widgets/Palette.h"

#include <algorithm>
#include <utility>

namespace vortan
{
namespace
{
constexpr float translucentAlpha = 0.95f;
constexpr int fadeMs = 300;
constexpr int frameMs = 20;
} // namespace

KnobPopup::KnobPopup (VortanKnob& knobToFollow, bool isOpaque)
    : knob (knobToFollow), shownAlpha (isOpaque ? 1.0f : translucentAlpha)
{
    setAlwaysOnTop (true);
    // The first showing thus fades in from nothing; a later one carries on from whatever alpha is
    // left.
    setAlpha (0.0f);
}

void KnobPopup::showWithSize (int width, int height)
{
    auto& host = findOverlayHost (knob);
    const auto knobArea = host.getLocalArea (&knob, knob.getLocalBounds());
    const juce::Rectangle<int> area { knobArea.getCentreX() - width / 2, knobArea.getBottom(), width, height };

    host.addAndMakeVisible (this);
    // Near an edge of the host the bubble moves inwards, over the knob if need be: in a host 300
    // high, one of height 28 below a knob that ends at 290 goes to y = 272.
    setBounds (area.constrainedWithin (host.getLocalBounds()));
    repaint();
    fadeOutTimeMs.reset();

    if (! isTimerRunning())
        startTimer (frameMs);
}

void KnobPopup::fadeOutAfter (int milliseconds)
{
    fadeOutTimeMs = juce::Time::getMillisecondCounterHiRes() + milliseconds;

    // A hidden bubble needs no timer, and the next showing discards the time just set.
    if (isVisible() && ! isTimerRunning())
        startTimer (frameMs);
}

void KnobPopup::timerCallback()
{
    // A full fade takes about 300 / 20 = 15 ticks whatever the shown alpha; at 0.95 a step is
    // about 0.063.
    const auto step = shownAlpha * (float) frameMs / (float) fadeMs;
    const auto fadingOut = fadeOutTimeMs.has_value() && juce::Time::getMillisecondCounterHiRes() >= *fadeOutTimeMs;
    const auto alpha = getAlpha() + (fadingOut ? -step : step);

    setAlpha (juce::jlimit (0.0f, shownAlpha, alpha));

    if (alpha <= 0.0f)
        setVisible (false);

    // At full alpha the timer keeps running while a fade-out is pending, because only a tick
    // notices that its time has come.
    if (alpha <= 0.0f || (alpha >= shownAlpha && ! fadeOutTimeMs.has_value()))
        stopTimer();
}

void KnobPopup::paint (juce::Graphics& g)
{
    constexpr float cornerSize = 9.0f;
    const auto area = getLocalBounds().reduced (1).toFloat();

    const auto background = knob.findColour (juce::BubbleComponent::backgroundColourId);
    // The component's alpha of 1 is not enough for an opaque bubble, as the knob's background
    // colour may itself be translucent.
    g.setColour (shownAlpha < 1.0f ? background : background.withAlpha (1.0f));
    g.fillRoundedRectangle (area, cornerSize);
    g.setColour (knob.findColour (juce::BubbleComponent::outlineColourId));
    g.drawRoundedRectangle (area, cornerSize, 1.0f);
}

//==============================================================================
VortanKnob::VortanBubbleKnob::VortanBubbleKnob (VortanKnob& knobToFollow) : KnobPopup (knobToFollow, false)
{
    setInterceptsMouseClicks (false, false);
}

void VortanKnob::VortanBubbleKnob::showText (const juce::String& text)
{
    const auto font = knob.getLookAndFeel().getSliderPopupFont (knob);

    // The title also holds the text for paint, so it is set before showWithSize asks for a
    // repaint.
    setTitle (text);
    showWithSize (font.getStringWidth (text) + 21, (int) (font.getHeight() * 1.6f) + 3);
}

void VortanKnob::VortanBubbleKnob::paint (juce::Graphics& g)
{
    KnobPopup::paint (g);
    g.setFont (knob.getLookAndFeel().getSliderPopupFont (knob));
    g.setColour (knob.findColour (juce::TooltipWindow::textColourId));
    g.drawFittedText (getTitle(), getLocalBounds(), juce::Justification::centred, 1);
}

//==============================================================================
VortanKnob::VortanBubbleEditValueKnob::VortanBubbleEditValueKnob (VortanKnob& knobToFollow,
                                                                  std::function<bool (const juce::String&)> onReturn)
    : KnobPopup (knobToFollow, true)
{
    editor.setFont (Fonts::regular (14.0f));
    editor.setJustification (juce::Justification::centred);
    editor.setBorder ({});
    editor.setIndents (2, 0);
    editor.setColour (juce::TextEditor::textColourId, Palette::popupText);
    editor.onReturnKey = [this, callback = std::move (onReturn)]
    {
        if (callback (editor.getText()))
            fadeOutAfter (0);
    };
    // Escape and a lost focus close the field without calling onReturn, so the typed text is
    // dropped.
    editor.onEscapeKey = [this] { fadeOutAfter (250); };
    editor.onFocusLost = [this]
    {
        // The news comes late: a shift-click on the knob takes the focus away and gives it straight back.
        if (! editor.hasKeyboardFocus (true))
            fadeOutAfter (500);
    };

    addAndMakeVisible (editor);
}

void VortanKnob::VortanBubbleEditValueKnob::showValue (const juce::String& text)
{
    constexpr int minimumWidth = 50;

    // The widest of the three counts: a text 30 wide needs 51, so under a knob 60 wide the field
    // is 60.
    showWithSize (std::max ({ minimumWidth, knob.getWidth(), editor.getFont().getStringWidth (text) + 21 }), 28);
    // Follows showWithSize, which gives the bubble the size that the editor fills.
    editor.setBounds (getLocalBounds());
    // The false keeps the editor from announcing this as a change.
    editor.setText (text, false);
    editor.selectAll();

    // JUCE asserts if a component that is not on the screen asks for the focus, and an ancestor
    // may be hidden.
    if (isShowing())
        editor.grabKeyboardFocus();
}
} // namespace vortan
