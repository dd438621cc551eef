/*
 * Keeps a reduced copy of a waveform and paints it with a fade curve at either end. The setters
 * store what they get and ask for a repaint; paint then draws the waveform first and the fades
 * over it. Both steps skip the columns outside the clip area, as a zoomed component can be far
 * wider than the screen.
 */
#include "widgets/InternalFadeAudioThumbnailComponent.h"

#include "engine/FadeCurve.h"
#include "engine/FadeParameters.h"
#include "widgets/Palette.h"

#include <utility>

namespace vortan
{
namespace
{
// The thumbnail stores one lowest and one highest value for this many samples: 48000 samples
// become 4800 pairs per channel.
constexpr int samplesPerThumbnailSample = 10;
} // namespace

// The thumbnail keeps references to noFormats and thumbnailCache, so both must stay declared
// before it.
InternalFadeAudioThumbnailComponent::InternalFadeAudioThumbnailComponent()
    : thumbnail (samplesPerThumbnailSample, noFormats, thumbnailCache), fadeColour (Palette::fadeCurve)
{}

void InternalFadeAudioThumbnailComponent::setBuffer (const juce::AudioBuffer<float>& source, double sampleRate,
                                                     float gain)
{
    const auto length = source.getNumSamples();

    if (length > 1 && source.getNumChannels() > 0)
    {
        // The gain is applied in place, so it needs a copy. The copy may go afterwards, because
        // addBlock takes its reduced values at once.
        juce::AudioBuffer<float> scaled;
        scaled.makeCopyOf (source);
        scaled.applyGain (gain);

        // Comes before addBlock, since it sets the channel count and drops the previous waveform.
        thumbnail.reset (scaled.getNumChannels(), sampleRate, length);
        thumbnail.addBlock (0, scaled, 0, length);
    }
    else
    {
        thumbnail.clear();
    }

    repaint();
}

void InternalFadeAudioThumbnailComponent::setFades (const Fades& newFades)
{
    if (std::exchange (fades, newFades) != newFades)
        repaint();
}

void InternalFadeAudioThumbnailComponent::setShowFades (bool shouldShow)
{
    if (std::exchange (showFades, shouldShow) != shouldShow)
        repaint();
}

void InternalFadeAudioThumbnailComponent::setFadeColour (juce::Colour newColour)
{
    fadeColour = newColour;
    repaint();
}

void InternalFadeAudioThumbnailComponent::paint (juce::Graphics& g)
{
    paintWaveform (g);

    if (showFades)
    {
        g.setColour (fadeColour);
        paintFade (g, fades.fadeIn, fades.fadeInCurve, false);
        // fadeOut is the point at which the fade begins: 0.8 gives a curve over the last fifth of
        // the width, and 1 gives none.
        paintFade (g, 1.0f - fades.fadeOut, fades.fadeOutCurve, true);
    }
}

void InternalFadeAudioThumbnailComponent::paintWaveform (juce::Graphics& g)
{
    // The thumbnail draws one bar per unit, so it is given the screen's own pixels as units.
    const auto scale = g.getInternalContext().getPhysicalPixelScaleFactor();
    const auto whole = (getLocalBounds().reduced (1).toFloat() * scale).toNearestInt();
    const auto visible = (g.getClipBounds().toFloat() * scale).getSmallestIntegerContainer().getHorizontalRange();
    const auto columns = whole.getHorizontalRange().getIntersectionWith (visible);

    if (columns.isEmpty() || thumbnail.getTotalLength() <= 0.0)
        return;

    // Turns a column into seconds: with 2 seconds over 800 columns that start at 2, column 402 is
    // at 1 second. The return above rules out a width of zero.
    const auto timeAt = [&] (int x) { return thumbnail.getTotalLength() * (x - whole.getX()) / whole.getWidth(); };
    // Takes the transform back at the end, as paintFade draws in the component's own units.
    const juce::Graphics::ScopedSaveState state (g);

    // Brings physical pixels back to the component's units: at a scale of 2, column 400 lands on x
    // = 200.
    g.addTransform (juce::AffineTransform::scale (1.0f / scale));
    g.setColour (Palette::waveform);
    // The area and the times are cut to the same columns, so a partial repaint draws a bar where a
    // full one would.
    thumbnail.drawChannels (g, whole.withX (columns.getStart()).withWidth (columns.getLength()),
                            timeAt (columns.getStart()), timeAt (columns.getEnd()), 1.0f);
}

void InternalFadeAudioThumbnailComponent::paintFade (juce::Graphics& g, float length, float curve,
                                                     bool fromTheRight) const
{
    const auto numColumns = juce::roundToInt ((float) getWidth() * length);
    const auto height = (float) getHeight();
    // The margin keeps the cut ends of the curve outside the area being repainted.
    const auto visible = g.getClipBounds().expanded (4).getHorizontalRange();

    if (numColumns <= 0)
        return;

    FadeCurve gains (FadeParameters::curveMidpointGain (curve, FadeParameters::defaultCurveRange), numColumns);
    juce::Path path;
    auto started = false;

    for (int column = 0; column <= numColumns; ++column)
    {
        // A fade-out is the same curve mirrored, with its column 0 at the right edge.
        const auto x = fromTheRight ? getWidth() - column : column;
        // Column 0 sits at the bottom and takes no gain, so numColumns gains serve numColumns + 1
        // points. The gain is fetched before the visibility check because the gains come in
        // sequence: skipping one would shift the rest of the curve.
        const auto y = column == 0 ? height - 1.0f : juce::jmap ((float) gains.getNextGain(), height - 1.0f, 1.0f);

        if (! visible.contains (x))
            continue;

        if (std::exchange (started, true))
            path.lineTo ((float) x, y);
        else
            path.startNewSubPath ((float) x, y);
    }

    g.strokePath (path, juce::PathStrokeType (1.5f, juce::PathStrokeType::curved));
}
} // namespace vortan
