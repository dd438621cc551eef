/*
 * Supplies a sine sweep and a feedback gain to effects that derive from it. Setters store a value
 * and pass it on through update(), while renderSweep() fills one shared buffer. Call
 * prepareSweep() before resetSweep(), which needs both rates.
 */
#include "processor/dsp/SweptEffect.h"

namespace
{
constexpr double rampSeconds = 0.05;
} // namespace

SweptEffect::SweptEffect (float initialDepth) : depth (initialDepth)
{
    lfo.initialise ([] (float x) { return std::sin (x); });
}

void SweptEffect::prepareSweep (double newSampleRate, double newLfoRate, int maximumValuesPerBlock)
{
    sampleRate = newSampleRate;
    lfoRate = newLfoRate;
    lfo.prepare ({ lfoRate, (juce::uint32) maximumValuesPerBlock, 1 });
    sweep.setSize (1, maximumValuesPerBlock);
    update();
}

void SweptEffect::resetSweep() noexcept
{
    lfo.reset();
    // The depth advances once per LFO value and the feedback once per audio sample, hence the two
    // rates. Resetting also ends a glide at its target.
    sweepDepth.reset (lfoRate, rampSeconds);
    feedbackGain.reset (sampleRate, rampSeconds);
}

void SweptEffect::setRate (float hertz) noexcept
{
    rate = hertz;
    update();
}

void SweptEffect::setDepth (float newDepth) noexcept
{
    depth = newDepth;
    update();
}

void SweptEffect::setFeedback (float newFeedback) noexcept
{
    feedback = newFeedback;
    update();
}

void SweptEffect::update() noexcept
{
    lfo.setFrequency (rate);
    sweepDepth.setTargetValue (depth * largestSweep);
    feedbackGain.setTargetValue (feedback);
}

std::span<float> SweptEffect::renderSweep (size_t numValues) noexcept
{
    auto block = juce::dsp::AudioBlock<float> (sweep).getSubBlock (0, numValues);
    // The oscillator adds to its input, so old values would otherwise pile up.
    block.clear();
    lfo.process (juce::dsp::ProcessContextReplacing<float> (block));
    block.multiplyBy (sweepDepth);
    return { sweep.getWritePointer (0), numValues };
}
