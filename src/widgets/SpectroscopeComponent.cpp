/*
 * Draws the spectrum of a stereo signal as a filled curve over a logarithmic frequency axis. While
 * the component is started, pushBuffer() feeds the analyser, and a timer lets it advance and
 * repaints when it has something new. The curve is built from the current levels at each paint.
 */
#include "widgets/SpectroscopeComponent.h"

#include "widgets/SpectrumAnalyser.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace
{
constexpr int refreshMs = 70;
constexpr float lowestHz = 20.0f, highestHz = 20000.0f;
constexpr float bottomDb = -90.0f, topDb = -12.0f;
} // namespace

SpectroscopeComponent::SpectroscopeComponent() : analyser (std::make_unique<SpectrumAnalyser>())
{
    setInterceptsMouseClicks (false, false);
    setSize (700, 200);
}

// Defined here because unique_ptr needs the complete SpectrumAnalyser type to delete it.
SpectroscopeComponent::~SpectroscopeComponent() = default;

void SpectroscopeComponent::setFillColour (juce::Colour newColour)
{
    fillColour = newColour;
    repaint();
}

void SpectroscopeComponent::setAxisInset (float newInset)
{
    axisInset = newInset;
    repaint();
}

void SpectroscopeComponent::start()
{
    // exchange() returns the former state, so a repeated start() leaves the running timer alone.
    if (! wanted.exchange (true))
        startTimer (refreshMs);
}

void SpectroscopeComponent::stop()
{
    wanted = false;
    stopTimer();
    // With the flag cleared, paint() draws nothing, so this wipes the last curve.
    repaint();
}

void SpectroscopeComponent::pushBuffer (const juce::AudioBuffer<float>& buffer, int numSamples) noexcept
{
    // Buffers with fewer than two channels are ignored, as are channels after the second.
    // numSamples must not exceed the buffer's length.
    if (isWanted() && buffer.getNumChannels() >= 2)
        analyser->push ({ buffer.getReadPointer (0), (size_t) numSamples },
                        { buffer.getReadPointer (1), (size_t) numSamples });
}

void SpectroscopeComponent::timerCallback()
{
    if (analyser->advance())
        repaint();
}

juce::Path SpectroscopeComponent::createCurve() const
{
    const auto width = (float) getWidth() - 2.0f * axisInset, height = (float) getHeight();
    const auto binHz = (float) sampleRate.load() / SpectrumAnalyser::fftSize;
    const auto& levels = analyser->getLevels();

    // The curve begins and ends out of sight, below the floor, so that silence draws nothing.
    const auto yFor = [&] (float level)
    { return juce::jmap (juce::Decibels::gainToDecibels (level), bottomDb, topDb, height, 0.0f); };
    const auto xFor = [&] (size_t bin)
    { return axisInset + width * juce::mapFromLog10 ((float) bin * binHz, lowestHz, highestHz); };

    juce::Path curve;
    curve.startNewSubPath (std::min (0.0f, xFor (1)), yFor (0.0f));
    auto peak = 0.0f;

    // Where several bins share a column the loudest stands for them, or a high tone would come and go.
    for (size_t bin = 1; bin < levels.size(); ++bin)
    {
        peak = std::max (peak, levels[bin]);

        // A point is set at the last bin of each pixel column, and the peak restarts at zero. Bins
        // at 300.2, 300.5 and 300.9, followed by one at 301.3, give one point at 300.9.
        if ((int) xFor (bin + 1) != (int) xFor (bin))
            curve.lineTo (xFor (bin), yFor (std::exchange (peak, 0.0f)));
    }

    curve.lineTo (xFor (levels.size()), yFor (0.0f));
    // The radius is limited by the length of the segments, so the largest value rounds each corner
    // as far as it can go.
    return curve.createPathWithRoundedCorners (std::numeric_limits<float>::max());
}

void SpectroscopeComponent::paint (juce::Graphics& g)
{
    // Without a sample rate every bin would lie at 0 Hz, which the logarithmic axis cannot place.
    if (! isWanted() || sampleRate <= 0.0)
        return;

    juce::Path outline;
    outline.addRoundedRectangle (getLocalBounds(), 7.0f);
    g.reduceClipRegion (outline);

    const auto curve = createCurve();
    g.setColour (fillColour);
    g.fillPath (curve);
    g.setColour (fillColour.brighter (0.1f));
    g.strokePath (curve, juce::PathStrokeType (1.0f));
}
