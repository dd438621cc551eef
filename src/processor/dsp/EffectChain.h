#pragma once

#include "processor/dsp/Chorus.h"
#include "processor/dsp/Compressor.h"
#include "processor/dsp/ModulationEffect.h"
#include "processor/dsp/Phaser.h"
#include "processor/dsp/Waveshaper.h"

/** What follows the slots: compressor, chorus, phaser and waveshaper.
    For the audio thread, or whoever holds the callback lock.
*/
class EffectChain
{
public:
    explicit EffectChain (const HostParameters& hostParameters) noexcept : parameters (hostParameters) {}

    /** Leaves every effect at its parameters' values. */
    void prepare (double sampleRate, int maximumBlockSize);

    /** Glides to the parameters' values. */
    void pushParameters() noexcept;

    /** Forgets the signal so far. */
    void reset() noexcept;

    void process (StereoBlock) noexcept;

private:
    const HostParameters& parameters;
    Compressor compressor;
    float makeUpGain = 1.0f;
    ModulationEffect<Chorus> chorus;
    ModulationEffect<Phaser> phaser;
    Waveshaper waveshaper;
};
