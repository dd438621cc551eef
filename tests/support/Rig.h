#pragma once

#include "processor/Vyrmoth2AudioProcessor.h"
#include "support/Signals.h"

namespace test
{
/** A processor with the host around it, which plays audio through it on the calling thread. */
class Rig
{
public:
    explicit Rig (double rate = 48000.0, int maximumBlockSize = 256);

    /** By name, such as "Gain 1". */
    vortan::VortanParameter& parameter (const juce::String& name) const;
    void set (const juce::String& name, float normalised) const;
    void setText (const juce::String& name, const juce::String& text) const;

    /** Prepares again, which puts everything at its parameter's value with no glide ahead. */
    void prepare();

    /** Plays the input in blocks of the prepared size, and returns the output. */
    Audio process (Audio input);

    /** Plays silence until no load or preparation is left, and the fades after them have ended. */
    void settle();

    /** Writes the response to a file at the rig's rate, requests it for the slot, and settles. */
    juce::File load (int slot, const Audio& response);

    /** What the plug-in adds to an impulse, after settling: its output without the dry signal. */
    Audio measureWetResponse (int numSamples);

    const double sampleRate;
    const int blockSize;
    Vyrmoth2AudioProcessor processor;
};
} // namespace test
