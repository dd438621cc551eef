#pragma once

#include "core/LinearSmoother.h"

#include <algorithm>
#include <array>

/** A two-pole state-variable filter in trapezoidal form for one or two channels, whose cutoff, resonance and gain
    glide. Two of them in series make the four-pole types. One thread at a time.
*/
class IRFilterState
{
public:
    enum class Mode
    {
        lowPass,
        bandPass,
        highPass,
        unityBandPass, ///< Band-pass with a gain of 1 at its centre.
        bell,
        notch,
        allPass,
        peak
    };

    /** The filter-type choices, by index. */
    static constexpr std::array typeNames { "LowPass 2-pole",  "LowPass 4-pole",  "HighPass 2-pole", "HighPass 4-pole",
                                            "BandPass 2-pole", "BandPass 4-pole", "Notch 2-pole",    "Notch 4-pole" };

    /** The mode behind a filter-type choice, from 0 ("LowPass 2-pole") to 7 ("Notch 4-pole"). */
    static Mode modeForType (int filterType) noexcept;

    /** True for the filter-type choices that run two stages. */
    static constexpr bool isFourPole (int filterType) noexcept { return filterType % 2 != 0; }

    /** 1 / Q at a resonance from 0 to 1: from 2 down to 0, where nothing damps the filter. */
    static constexpr float dampingFor (float resonance) noexcept { return 2.0f * (1.0f - resonance); }

    /** What a frame is filtered with. They change only while a glide runs. */
    struct Coefficients
    {
        float g = 1.0f;             ///< The integrators' gain.
        float damping = 1.0f;       ///< 1 / Q.
        float feedbackScale = 1.0f; ///< Resolves the loop that has no delay in it.
        float gain = 0.0f;          ///< Of the bell.

        bool operator== (const Coefficients&) const = default;
    };

    /** The coefficients of a stage whose integrators' gain g is the tangent of its cutoff's angle, with no bell. */
    static Coefficients designFor (float g, float resonance) noexcept
    {
        const auto damping = dampingFor (resonance);
        return { g, damping, 1.0f / (1.0f + g * (damping + g)), 0.0f };
    }

    /** The lowest cutoff in hertz; the highest depends on the rate. */
    static constexpr float lowestCutoff = 1.0f;

    /** Just below half the rate, and no more than 22 kHz. */
    static float getHighestCutoff (double sampleRate) noexcept
    {
        return std::min ((float) (sampleRate - 2.0) * 0.5f, 22000.0f);
    }

    /** Unlike std::clamp, this also catches a value that is not a number. */
    static float limit (float value, float minimum, float maximum) noexcept
    {
        return value >= minimum ? std::min (value, maximum) : minimum;
    }

    /** Starts as a low-pass at 1 kHz with a resonance of 0.5, at 44.1 kHz. */
    IRFilterState() noexcept;

    /** Ends the glides and adapts to a new rate. Does nothing when the rate is the one in use. */
    void prepare (double newSampleRate) noexcept;

    /** Forgets the signal so far and ends the glides. */
    void reset() noexcept;

    void setType (Mode newType) noexcept { type = newType; }
    Mode getType() const noexcept { return type; }

    /** Glides to a cutoff, which is kept from 1 Hz to 22 kHz, and below half the sample rate. */
    void setCutoff (float hz) noexcept;

    /** Glides to a resonance from 0 to 1. At 1 nothing damps the filter, so callers stop at 0.98. */
    void setResonance (float value) noexcept;

    /** Glides to the linear gain that the bell mode adds at its centre. */
    void setGain (float gain) noexcept { gainRamp.setTarget (gain); }

    void setCutoffImmediate (float hz) noexcept;
    void setResonanceImmediate (float value) noexcept;

    float getCutoffTarget() const noexcept { return cutoffRamp.getTarget(); }
    float getResonanceTarget() const noexcept { return resonanceRamp.getTarget(); }

    /** Filters one sample of channel 0 or 1. The glides move on with channel 0 only. */
    float processSample (float sample, int channel) noexcept;

    float processSampleWithoutRamp (float sample, int channel) noexcept
    {
        return processSampleWith (getCoefficients(), sample, channel);
    }

    Coefficients getCoefficients() const noexcept { return { g, damping, feedbackScale, gainRamp.getCurrentValue() }; }

    /** Filters one sample with the coefficients of an earlier frame, so that a caller can work them out for many
        frames first, and then filter those without a call in between.
    */
    float processSampleWith (const Coefficients& coefficients, float sample, int channel) noexcept
    {
        return filter (sample, state[(size_t) channel], coefficients);
    }

    /** Two channels at once, left in the first lane and right in the second, which costs little more than one. */
    using ChannelPair [[gnu::vector_size (4 * sizeof (float))]] = float;

    template <typename Value>
    struct IntegratorsOf
    {
        Value first {};
        Value second {};
    };

    using PairedIntegrators = IntegratorsOf<ChannelPair>;

    /** The state of both channels, and back, for a caller that filters many pairs in a row. */
    PairedIntegrators getPairedState() const noexcept;
    void setPairedState (const PairedIntegrators&) noexcept;

    /** Filters a pair of samples with the coefficients of an earlier frame as processSampleWith() does each of them,
        to the bit, for a caller that knows the filter's type, which saves choosing it at every sample.
    */
    template <Mode mode>
    static ChannelPair filterPairAs (const Coefficients& coefficients, ChannelPair samples,
                                     PairedIntegrators& integrators) noexcept
    {
        return filterAs<mode> (samples, integrators, coefficients);
    }

    /** Moves the glides on by one sample, as processSample does for channel 0. */
    void advanceRamps() noexcept;

    /** The same, but where the glides stand as those of `leader` do, which has just moved on, this takes its
        coefficients in place of computing them again.
    */
    void advanceRampsAlong (const IRFilterState& leader) noexcept;

    void processMono (float* samples, int count, int channel) noexcept;
    void processStereo (float* left, float* right, int count) noexcept;

private:
    using Integrators = IntegratorsOf<float>;

    void endRamps() noexcept;
    bool moveRampsOn() noexcept; ///< False, and nothing moved, while no glide runs.
    void updateCoefficients() noexcept;
    float filter (float sample, Integrators&, const Coefficients&) const noexcept;

    template <Mode mode, typename Value>
    static Value filterAs (Value sample, IntegratorsOf<Value>&, const Coefficients&) noexcept;

    Mode type = Mode::lowPass;
    double sampleRate = 0.0;
    float maxCutoff = 0.0f;

    float g = 1.0f;             ///< The integrators' gain.
    float damping = 1.0f;       ///< 1 / Q.
    float feedbackScale = 1.0f; ///< Resolves the loop that has no delay in it.

    std::array<Integrators, 2> state;
    LinearSmoother cutoffRamp, resonanceRamp, gainRamp;
};

/** The band and low outputs come straight from the integrators' states, so that the loop from one sample to the next
    is short; the high output follows from them. A value is a sample or a pair of them, worked out alike.
*/
template <IRFilterState::Mode mode, typename Value>
Value IRFilterState::filterAs (Value sample, IntegratorsOf<Value>& integrators, const Coefficients& c) noexcept
{
    const auto toBand = c.g * c.feedbackScale, toLow = c.g * toBand;
    const auto input = sample - integrators.second;
    const auto band = c.feedbackScale * integrators.first + toBand * input;
    const auto low = integrators.second + toBand * integrators.first + toLow * input;
    const auto unityBand = c.damping * band;
    const auto high = sample - unityBand - low;

    integrators = { 2.0f * band - integrators.first, 2.0f * low - integrators.second };

    switch (mode)
    {
        case Mode::lowPass: return low;
        case Mode::bandPass: return band;
        case Mode::highPass: return high;
        case Mode::unityBandPass: return unityBand;
        case Mode::bell: return sample + c.gain * unityBand;
        case Mode::notch: return sample - unityBand;
        case Mode::allPass: return sample - 2.0f * unityBand;
        case Mode::peak: return low - high;
    }

    return Value();
}

inline float IRFilterState::filter (float sample, Integrators& integrators, const Coefficients& c) const noexcept
{
    switch (type)
    {
        case Mode::lowPass: return filterAs<Mode::lowPass> (sample, integrators, c);
        case Mode::bandPass: return filterAs<Mode::bandPass> (sample, integrators, c);
        case Mode::highPass: return filterAs<Mode::highPass> (sample, integrators, c);
        case Mode::unityBandPass: return filterAs<Mode::unityBandPass> (sample, integrators, c);
        case Mode::bell: return filterAs<Mode::bell> (sample, integrators, c);
        case Mode::notch: return filterAs<Mode::notch> (sample, integrators, c);
        case Mode::allPass: return filterAs<Mode::allPass> (sample, integrators, c);
        case Mode::peak: return filterAs<Mode::peak> (sample, integrators, c);
    }

    return 0.0f;
}
