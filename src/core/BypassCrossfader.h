#pragma once

#include "core/GainRamp.h"

/** Crossfades between a processed signal and its dry copy when a bypass is switched. Belongs to one thread. */
class BypassCrossfader
{
public:
    BypassCrossfader() noexcept;

    /** Sets the time that a switch takes, and completes a running one. */
    void setRampTime (double sampleRate, double milliseconds) noexcept;

    /** A switch that is reversed half-way turns round where it is. */
    void setBypassed (bool shouldBeBypassed) noexcept;

    /** True once the output is the dry signal alone, from when on the owner may skip its processing. */
    bool isFullyBypassed() const noexcept { return fullyBypassed; }

    /** Leaves the result in `processed`; `dry` is used up. */
    void process (juce::AudioBuffer<float>& processed, juce::AudioBuffer<float>& dry, int numSamples) noexcept;

private:
    GainRamp incoming { GainRamp::Direction::rising };
    GainRamp outgoing { GainRamp::Direction::falling };
    bool bypassed = false;
    bool fullyBypassed = false;
};
