#pragma once

#include "synthesis/Callbacks.h"
#include "synthesis/generator/GeneratorSettings.h"

/** Synthesises an impulse response from seeded random impulses: early reflections and a tail, mixed and filtered.

    It keeps both parts from one run to the next, so that a change to one leaves the other as it was. The parts draw
    from one random sequence, so a tail that is generated alone differs from one that follows the early part.
    One thread at a time.
*/
class IRSynthesiser
{
public:
    /** How a run deals with whoever started it. */
    struct Monitor
    {
        StopCheck shouldStop = [] { return false; };
        std::function<void (double)> reportProgress = [] (double) {}; ///< From 0 to 1.
    };

    /** These make the next run generate a part again. */
    void discardEarlyPart() noexcept { earlyBuffer = {}; }
    void discardTail() noexcept { tailBuffer = {}; }

    /** Returns a response at GeneratorSettings::sampleRate whose peak is at most 1, or nothing if the run was stopped
        or both parts have no length.
    */
    std::optional<juce::AudioBuffer<float>> generateImpulseResponse (const GeneratorSettings&, const Monitor&);

private:
    juce::AudioBuffer<float> mixParts (const GeneratorSettings&) const;

    juce::AudioBuffer<float> earlyBuffer, tailBuffer; ///< Each is either complete or empty.
};
