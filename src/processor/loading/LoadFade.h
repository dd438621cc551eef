#pragma once

#include "core/GainRamp.h"

/** Hides a load: it fades a slot out, keeps it silent and fades it in, and turns round at any point without a step.
    For the audio thread, or whoever holds the callback lock.
*/
class LoadFade
{
public:
    /** A running fade goes on from the gain that it has reached. */
    void setTimes (double sampleRate, double fadeOutMs, double fadeInMs) noexcept
    {
        const auto gain = getRamp().getGain();
        fadeOutRamp.setRampTime (sampleRate, fadeOutMs);
        fadeInRamp.setRampTime (sampleRate, fadeInMs);
        getRamp().restartFrom (gain);
    }

    void fadeOut() noexcept { turn (true); }
    void fadeIn() noexcept { turn (false); }

    /** Goes to full level at once, for when nothing is being heard. */
    void open() noexcept
    {
        fadeIn();
        fadeInRamp.end();
    }

    /** Goes silent at once, for when nothing is being heard. */
    void close() noexcept
    {
        fadeOut();
        fadeOutRamp.end();
    }

    bool isFinished() const noexcept { return (falling ? fadeOutRamp : fadeInRamp).isFinished(); }

    void apply (juce::AudioBuffer<float>& buffer, int numSamples) noexcept { getRamp().apply (buffer, numSamples); }

private:
    GainRamp& getRamp() noexcept { return falling ? fadeOutRamp : fadeInRamp; }

    void turn (bool shouldFall) noexcept
    {
        const auto gain = getRamp().getGain();
        falling = shouldFall;
        getRamp().restartFrom (gain);
    }

    GainRamp fadeOutRamp { GainRamp::Direction::falling };
    GainRamp fadeInRamp { GainRamp::Direction::rising };
    bool falling = false;
};
