/*
 * Shapes each block's gain by the current state, which only enter() changes, so a finished fade
 * stays until the caller moves on.
 */
#include "engine/SwapFader.h"

namespace vortan
{
void SwapFader::enter (SwapState newState, double sampleRate) noexcept
{
    constexpr auto fadeMilliseconds = 25.0;
    state = newState;

    // Both restart whatever the state, so re-entering a fading state begins its fade again.
    for (auto* ramp : { &fadeOutRamp, &fadeInRamp })
    {
        ramp->setRampTime (sampleRate, fadeMilliseconds);
        ramp->restart();
    }
}

void SwapFader::apply (juce::AudioBuffer<float>& buffer, int numSamples) noexcept
{
    switch (state)
    {
        case SwapState::idle: break;
        case SwapState::fadingOut: fadeOutRamp.apply (buffer, numSamples); break;
        case SwapState::preparing: buffer.applyGain (0, numSamples, 0.0f); break;
        case SwapState::fadingIn: fadeInRamp.apply (buffer, numSamples); break;
    }
}
} // namespace vortan
