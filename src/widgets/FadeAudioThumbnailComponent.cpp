/*
 * Shows a waveform in a viewport, on a content component that is zoom times as wide as this one,
 * with a playhead laid over it. Samples and fade settings pass straight on to that content; only
 * the zoom, the play position and the length are kept here. A change to one of these, or to the
 * size, ends in placePlayhead, which works out the line's place afresh.
 */
#include "widgets/FadeAudioThumbnailComponent.h"

#include "widgets/InternalFadeAudioThumbnailComponent.h"

#include <cmath>

namespace vortan
{
namespace
{
constexpr double maxZoom = 2000.0;
// A wheel movement of 0.5 zooms by 10 to the power of 0.05, about 1.12.
constexpr double decadesPerWheelUnit = 0.1;
} // namespace

FadeAudioThumbnailComponent::FadeAudioThumbnailComponent()
    : internalThumbnail (std::make_unique<InternalFadeAudioThumbnailComponent>())
{
    // The false leaves ownership with internalThumbnail; otherwise the viewport would delete the
    // component too.
    viewport.setViewedComponent (internalThumbnail.get(), false);
    viewport.setScrollBarsShown (false, true);
    viewport.setScrollBarThickness (8);
    viewport.getHorizontalScrollBar().setColour (juce::ScrollBar::thumbColourId, juce::Colour (0x59abb9c4));
    addAndMakeVisible (viewport);

    // As a child of the waveform it scrolls with it.
    playhead.setFill (juce::Colours::white.withAlpha (0.65f));
    internalThumbnail->addChildComponent (playhead);
}

FadeAudioThumbnailComponent::~FadeAudioThumbnailComponent() = default;

void FadeAudioThumbnailComponent::setBuffer (const juce::AudioBuffer<float>& source, double sampleRate, float gain)
{
    internalThumbnail->setBuffer (source, sampleRate, gain);
    lengthInSamples = source.getNumSamples();
    placePlayhead();
}

void FadeAudioThumbnailComponent::setFadeParameters (float fadeIn, float fadeInCurve, float fadeOut, float fadeOutCurve)
{
    internalThumbnail->setFades ({ fadeIn, fadeInCurve, fadeOut, fadeOutCurve });
}

void FadeAudioThumbnailComponent::setShowFades (bool shouldShow)
{
    internalThumbnail->setShowFades (shouldShow);
}

void FadeAudioThumbnailComponent::setFadeColour (juce::Colour colour)
{
    internalThumbnail->setFadeColour (colour);
}

void FadeAudioThumbnailComponent::setPlayPosition (double samples)
{
    playPosition = samples;
    placePlayhead();
}

void FadeAudioThumbnailComponent::placePlayhead()
{
    constexpr float thickness = 1.5f;

    // With 1000 samples, positions above 0 and below 999 show the line. An empty response makes
    // the upper bound -1, so the division below never meets a length of zero.
    playhead.setVisible (playPosition > 0.0 && playPosition < lengthInSamples - 1);

    if (playhead.isVisible())
    {
        const auto x = (float) (internalThumbnail->getWidth() * playPosition / lengthInSamples);
        playhead.setRectangle (juce::Rectangle<float> (x - thickness / 2, 1.0f, thickness, (float) getHeight() - 3.0f));
    }
}

void FadeAudioThumbnailComponent::resized()
{
    internalThumbnail->setSize (juce::roundToInt (getWidth() * zoom), getHeight());
    viewport.setBounds (getLocalBounds());
    placePlayhead();
}

void FadeAudioThumbnailComponent::mouseWheelMove (const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel)
{
    // The viewport scrolls on a plain wheel movement itself. Without a width, the division for the
    // moment below would be by zero.
    if ((! event.mods.isAltDown() && ! event.mods.isCtrlDown()) || getWidth() <= 0)
        return;

    // The moment under the mouse stays there.
    const auto mouseX = event.getEventRelativeTo (this).x;
    // A fraction of the whole width, taken before the zoom changes that width. At 400 wide, zoom 1
    // and the mouse at 100 it is 0.25; at zoom 2 the content is 800 wide, and the view moves to
    // 200 - 100 = 100.
    const auto moment = (double) (viewport.getViewPositionX() + mouseX) / internalThumbnail->getWidth();

    zoom = juce::jlimit (1.0, maxZoom, zoom * std::pow (10.0, wheel.deltaY * decadesPerWheelUnit));
    // Has to come before setViewPosition, which limits the position to the content's current size.
    resized();
    viewport.setViewPosition (juce::roundToInt (moment * internalThumbnail->getWidth()) - mouseX, 0);
}
} // namespace vortan
