#pragma once

#include <juce_audio_utils/juce_audio_utils.h>

namespace vortan
{
/** The whole waveform with its fade curves, as wide as the zoom makes it. Only the part in view is ever drawn. */
class InternalFadeAudioThumbnailComponent : public juce::Component
{
public:
    struct Fades
    {
        float fadeIn = 0.0f, fadeInCurve = 0.5f, fadeOut = 1.0f, fadeOutCurve = 0.5f;

        bool operator== (const Fades&) const = default;
    };

    InternalFadeAudioThumbnailComponent();

    void setBuffer (const juce::AudioBuffer<float>&, double sampleRate, float gain);
    void setFades (const Fades&);
    void setShowFades (bool);
    void setFadeColour (juce::Colour);

    void paint (juce::Graphics&) override;

private:
    void paintWaveform (juce::Graphics&);
    void paintFade (juce::Graphics&, float length, float curve, bool fromTheRight) const;

    juce::AudioFormatManager noFormats; ///< The thumbnail is only ever fed from memory.
    juce::AudioThumbnailCache thumbnailCache { 1 };
    juce::AudioThumbnail thumbnail;
    Fades fades;
    bool showFades = true;
    juce::Colour fadeColour;
};
} // namespace vortan
