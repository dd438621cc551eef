/*
 * Mixes two signals through a pair of opposite ramps that swap signals at each switch: incoming
 * belongs to the signal being faded to, outgoing to the other.
 */
#include "core/BypassCrossfader.h"

BypassCrossfader::BypassCrossfader() noexcept
{
    setRampTime (44100.0, 10.0);
}

void BypassCrossfader::setRampTime (double sampleRate, double milliseconds) noexcept
{
    incoming.setRampTime (sampleRate, milliseconds);
    outgoing.setRampTime (sampleRate, milliseconds);
}

void BypassCrossfader::setBypassed (bool shouldBeBypassed) noexcept
{
    if (shouldBeBypassed == bypassed)
        return;

    bypassed = shouldBeBypassed;
    fullyBypassed = false;

    // Saved before restartFrom() overwrites it. With dry at 0.3 and processed at 0.7, a reversal
    // lets processed rise from 0.7 and dry fall from 0.3.
    const auto gainOfLeavingSignal = incoming.getGain();
    incoming.restartFrom (outgoing.getGain());
    outgoing.restartFrom (gainOfLeavingSignal);
}

void BypassCrossfader::process (juce::AudioBuffer<float>& processed, juce::AudioBuffer<float>& dry,
                                int numSamples) noexcept
{
    if (incoming.isFinished() && outgoing.isFinished())
    {
        if (! bypassed)
            return;

        // Set in the first block that begins with both ramps finished; that block is still mixed
        // below, to silence `processed` and add the dry signal.
        fullyBypassed = true;
    }

    incoming.apply (bypassed ? dry : processed, numSamples);
    outgoing.apply (bypassed ? processed : dry, numSamples);

    for (int channel = 0; channel < processed.getNumChannels(); ++channel)
        processed.addFrom (channel, 0, dry, channel, 0, numSamples);
}
