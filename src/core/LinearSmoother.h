#pragma once

#include <cmath>

/** Reaches each new target in a straight line over a fixed number of samples. Belongs to one thread. */
class LinearSmoother
{
public:
    static constexpr double defaultRampSeconds = 0.01;

    LinearSmoother() = default;
    explicit LinearSmoother (float initialValue) noexcept : current (initialValue), target (initialValue) {}

    /** Sets the length of later ramps, and ends a running one at its target. */
    void reset (double sampleRate, double rampSeconds = defaultRampSeconds) noexcept
    {
        rampSamples = (int) std::floor (rampSeconds * sampleRate);
        inverseRampSamples = rampSamples > 0 ? 1.0f / (float) rampSamples : 0.0f;
        snapToTarget();
    }

    /** Starts a ramp of the full length from the value reached so far. The same target again changes nothing. */
    void setTarget (float value) noexcept
    {
        if (value == target)
            return;

        target = value;
        countdown = rampSamples;

        if (rampSamples > 0)
            step = (target - current) * inverseRampSamples; // A glide that is aimed anew at every sample waits on this.
        else
            current = target;
    }

    void snapToTarget() noexcept
    {
        countdown = 0;
        current = target;
    }

    /** Advances by one sample. The last value of a ramp is exactly the target. */
    float getNextValue() noexcept
    {
        if (countdown <= 0)
            return target;

        // Counted back from the target, so that rounding errors cannot add up over a long ramp.
        current = target - step * (float) --countdown;
        return current;
    }

    bool isRamping() const noexcept { return countdown > 0; }

    /** Whether the two give the same values from here on, for the same targets. */
    bool operator== (const LinearSmoother&) const = default;
    float getCurrentValue() const noexcept { return current; }
    float getTarget() const noexcept { return target; }

private:
    float current = 0.01f;
    float target = 0.01f;
    float step = 0.0f;
    int countdown = 0;
    int rampSamples = 441;
    float inverseRampSamples = 1.0f / 441.0f;
};
