#pragma once

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

namespace vortan
{
class InternalFadeAudioThumbnailComponent;

/** An impulse response's waveform with its fade curves and the preview's playhead.
    The wheel scrolls it, and zooms it while Alt or Ctrl is held. Message thread only.
*/
class FadeAudioThumbnailComponent : public juce::Component
{
public:
    FadeAudioThumbnailComponent();
    ~FadeAudioThumbnailComponent() override;

    /** Shows a response, scaled by a gain. Fewer than two samples clear the waveform. Keeps no reference. */
    void setBuffer (const juce::AudioBuffer<float>&, double sampleRate, float gain);

    /** The values mean what they do in FadeParameters. Repaints only if one has changed. */
    void setFadeParameters (float fadeIn, float fadeInCurve, float fadeOut, float fadeOutCurve);
    void setShowFades (bool);
    void setFadeColour (juce::Colour);

    /** Moves the playhead, in samples. It is shown only while it is inside the response, so 0 hides it. */
    void setPlayPosition (double);

    void resized() override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;

private:
    void placePlayhead();

    const std::unique_ptr<InternalFadeAudioThumbnailComponent> internalThumbnail;
    juce::Viewport viewport;
    juce::DrawableRectangle playhead;
    double zoom = 1.0, playPosition = 0.0;
    int lengthInSamples = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FadeAudioThumbnailComponent)
};
} // namespace vortan
