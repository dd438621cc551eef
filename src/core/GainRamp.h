#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

/** A linear fade between silence and unity gain, which holds its last gain once finished. Belongs to one thread. */
class GainRamp
{
public:
    enum class Direction
    {
        rising,
        falling
    };

    /** The ramp starts out finished. */
    explicit GainRamp (Direction rampDirection) noexcept : direction (rampDirection) {}

    /** Sets the time that a whole fade takes, and ends a running one. */
    void setRampTime (double sampleRate, double milliseconds) noexcept;

    void restart() noexcept { position = 0; }

    /** Starts at this gain, so that the ramp can take over from an unfinished opposite one without a step. */
    void restartFrom (float gain) noexcept;

    void end() noexcept { position = length; }
    bool isFinished() const noexcept { return position >= length; }

    /** The gain that the next sample gets. */
    float getGain() const noexcept { return getGainAt (position); }

    /** Multiplies the first samples of every channel, and advances by as many. */
    void apply (juce::AudioBuffer<float>& buffer, int numSamples) noexcept;

private:
    float getGainAt (int samplePosition) const noexcept;

    Direction direction;
    int length = 100;
    int position = length;
};
