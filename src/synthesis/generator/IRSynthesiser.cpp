/*
 * Builds an impulse response in stages: random impulses become an early part and a tail, which are
 * shaped, mixed, coloured by a room, filtered and limited. Both parts stay in the object between
 * runs, and a part is made again when its buffer lacks the wanted shape. The later stages work on
 * a fresh mix, so they never alter the stored parts. Stopping is noticed by polling, and a stage
 * that ends early relies on a later poll to discard its work, so a stop check must stay true once
 * it has been.
 */
#include "synthesis/generator/IRSynthesiser.h"

#include "core/NoDenormals.h"
#include "engine/FadeParameters.h"
#include "engine/IRFilterState.h"
#include "synthesis/generator/RoomEqualisation.h"

#include <span>

namespace
{
using Buffer = juce::AudioBuffer<float>;

constexpr int stopCheckInterval = 50; // samples

// The remainder is tested first, so the check is called for samples 0, 50, 100 and so on, and not
// in between.
bool isStoppedAt (int sample, const StopCheck& shouldStop)
{
    return sample % stopCheckInterval == 0 && shouldStop();
}

/** The order of the draws decides what a seed sounds like, and must never change. */
void scatterImpulses (std::span<float> samples, int maxGap, juce::Random& random, const StopCheck& shouldStop)
{
    constexpr int scatter = 15;
    // Starting at 0 puts an impulse on the first sample of each channel.
    auto countdown = 0, index = 0;

    for (auto& sample : samples)
    {
        if (isStoppedAt (index++, shouldStop))
            return;

        if (countdown <= 0)
        {
            sample = random.nextFloat() - 0.5f;
            countdown = maxGap;
        }
        else
        {
            // A step is -1 or, with even odds, a value from -16 to 13, so the countdown can rise
            // as well as fall. It loses 1.25 a sample on average: maxGap sets the usual spacing,
            // not a limit. If maxGap is 0, every sample gets an impulse.
            countdown += (random.nextBool() ? random.nextInt (2 * scatter) - scatter : 0) - 1;
        }
    }
}

IRFilterState makeFilter (IRFilterState::Mode mode, float cutoffHz, float resonance)
{
    IRFilterState filter;
    filter.prepare (GeneratorSettings::sampleRate);
    filter.setType (mode);
    filter.setCutoffImmediate (cutoffHz);
    filter.setResonanceImmediate (resonance);
    return filter;
}

/** Runs one two-pole stage over the buffer, with a cutoff that moves by equal musical intervals. */
void applySweepStage (Buffer& buffer, const GeneratorSettings::Sweep& sweep, const StopCheck& shouldStop)
{
    auto filter = makeFilter (IRFilterState::modeForType (sweep.filterType), sweep.startHz, sweep.resonance);

    const auto logStart = std::log (sweep.startHz), logEnd = std::log (sweep.endHz);
    const auto length = buffer.getNumSamples();
    auto* const* channels = buffer.getArrayOfWritePointers();

    for (int i = 0; i < length && ! isStoppedAt (i, shouldStop); ++i)
    {
        // Counting from i + 1 makes the last sample land on the end frequency. Equal steps of the
        // logarithm are equal ratios: from 100 to 10000 Hz, the halfway cutoff is 1000 Hz. Both
        // frequencies must be above 0.
        const auto elapsed = static_cast<float> (i + 1) / static_cast<float> (length);
        filter.setCutoff (std::exp (juce::jmap (elapsed, logStart, logEnd)));

        for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
            channels[channel][i] = filter.processSample (channels[channel][i], channel);
    }
}

/** Returns an empty buffer if it is stopped. */
Buffer generatePart (const GeneratorSettings::Part& part, int numChannels,
                     const std::optional<GeneratorSettings::Sweep>& sweep, juce::Random& random,
                     const StopCheck& shouldStop)
{
    Buffer buffer (numChannels, part.length);
    // A new AudioBuffer is not zeroed, and scatterImpulses writes only where an impulse falls.
    buffer.clear();

    for (int channel = 0; channel < numChannels; ++channel)
        scatterImpulses ({ buffer.getWritePointer (channel), static_cast<size_t> (part.length) }, part.maxGap, random,
                         shouldStop);

    buffer.applyGain (part.gain);

    if (sweep)
    {
        applySweepStage (buffer, *sweep, shouldStop);

        // A four-pole type is two two-pole stages in series, each with a filter of its own.
        if (IRFilterState::isFourPole (sweep->filterType))
            applySweepStage (buffer, *sweep, shouldStop);
    }

    FadeParameters fades;
    fades.set (part.fadeIn, part.fadeInCurve, part.fadeOut, part.fadeOutCurve);
    fades.applyToBuffer (buffer, part.length);

    // An empty buffer has no channels, so hasShape rejects it and the next run starts the part
    // again. The move avoids a copy, which the conditional would otherwise make.
    return shouldStop() ? Buffer() : std::move (buffer);
}

// Compares the size alone. Any other change to a part, such as its gain or density, needs that
// part to be discarded before the run.
bool hasShape (const Buffer& buffer, int numChannels, int length) noexcept
{
    return buffer.getNumChannels() == numChannels && buffer.getNumSamples() == length;
}

void applyCut (Buffer& buffer, IRFilterState::Mode mode, float cutoffHz)
{
    constexpr float resonance = 0.01f;
    auto filter = makeFilter (mode, cutoffHz, resonance);

    for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
        filter.processMono (buffer.getWritePointer (channel), buffer.getNumSamples(), channel);
}

/** The file holds whole numbers, and would clip. */
void limitPeak (Buffer& buffer) noexcept
{
    // The peak is taken over all channels, so one gain keeps their balance: a peak of 2 halves
    // everything. Quieter responses are not raised, and silence never leads to a division by 0.
    if (const auto peak = buffer.getMagnitude (0, buffer.getNumSamples()); peak > 1.0f)
        buffer.applyGain (1.0f / peak);
}
} // namespace

std::optional<Buffer> IRSynthesiser::generateImpulseResponse (const GeneratorSettings& settings, const Monitor& monitor)
{
    if (settings.getTotalLength() <= 0)
        return std::nullopt;

    const vortan::ScopedNoDenormals noDenormals;
    const auto& [shouldStop, reportProgress] = monitor;
    juce::Random random (settings.seed);

    reportProgress (0.1);

    if (! hasShape (earlyBuffer, settings.numChannels, settings.early.length))
        earlyBuffer = generatePart (settings.early, settings.numChannels, std::nullopt, random, shouldStop);

    reportProgress (0.2);

    if (! hasShape (tailBuffer, settings.numChannels, settings.tail.length))
        tailBuffer = generatePart (settings.tail, settings.numChannels, settings.sweep, random, shouldStop);

    // This must come before the mix, which would read channels that an empty part does not have.
    if (shouldStop())
        return std::nullopt;

    reportProgress (0.5);
    auto response = mixParts (settings);

    if (settings.roomEq)
        applyRoomEqualisation (roomEqualisations[*settings.roomEq], response, settings.sampleRate, shouldStop);

    reportProgress (0.7);
    applyCut (response, IRFilterState::Mode::highPass, settings.bassCutHz);
    applyCut (response, IRFilterState::Mode::lowPass, settings.topCutHz);
    limitPeak (response);

    if (shouldStop())
        return std::nullopt;

    reportProgress (0.9);
    return response;
}

// The gap counts from the start of the response, not from the end of the early part. With 1000
// early samples and a gap of 800, the tail is added over the last 200. The total length must hold
// both parts.
Buffer IRSynthesiser::mixParts (const GeneratorSettings& settings) const
{
    Buffer mix (settings.numChannels, settings.getTotalLength());
    mix.clear();

    for (int channel = 0; channel < settings.numChannels; ++channel)
    {
        mix.addFrom (channel, 0, earlyBuffer, channel, 0, settings.early.length);
        mix.addFrom (channel, settings.gap, tailBuffer, channel, 0, settings.tail.length);
    }

    return mix;
}
