#pragma once

#include "processor/dsp/StereoBlock.h"

#include <array>

/** A compressor with the arithmetic of JUCE's, for two channels: a peak envelope that rises with the attack and falls
    with the release, and above the threshold a gain of (envelope / threshold) ^ (1 / ratio - 1). It follows the
    envelopes sample by sample, and then works out the gains of four samples at a time. Audio thread only.
*/
class Compressor
{
public:
    void prepare (double sampleRate) noexcept;

    void setThreshold (float decibels) noexcept;

    /** At least 1. */
    void setRatio (float newRatio) noexcept;

    void setAttack (float milliseconds) noexcept;
    void setRelease (float milliseconds) noexcept;

    /** Forgets the signal so far. */
    void reset() noexcept { envelopes = {}; }

    /** Compresses the block, and then scales it by the make-up gain. */
    void process (StereoBlock, float makeUpGain) noexcept;

private:
    /** How much of the envelope is kept from one sample to the next, for a time in milliseconds. */
    float getRetention (float milliseconds) const noexcept;

    double sampleRate = 44100.0;
    float attackMs = 1.0f, releaseMs = 100.0f;
    float threshold = 1.0f, thresholdInverse = 1.0f, exponent = 0.0f;
    float attack = 0.0f, release = 0.0f;
    std::array<float, 2> envelopes {};
};
