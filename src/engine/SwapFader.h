#pragma once

#include "core/GainRamp.h"

namespace vortan
{
enum class SwapState
{
    idle,
    fadingOut,
    preparing,
    fadingIn
};

/** The fades that hide an exchange of convolvers. Audio thread only. */
class SwapFader
{
public:
    SwapState getState() const noexcept { return state; }

    /** Enters a state, and starts its fade if it has one. */
    void enter (SwapState newState, double sampleRate) noexcept;

    /** Whether the fade of the current state has run its course. */
    bool hasFaded() const noexcept { return (state == SwapState::fadingOut ? fadeOutRamp : fadeInRamp).isFinished(); }

    void apply (juce::AudioBuffer<float>& buffer, int numSamples) noexcept;

private:
    SwapState state = SwapState::idle;
    GainRamp fadeOutRamp { GainRamp::Direction::falling };
    GainRamp fadeInRamp { GainRamp::Direction::rising };
};
} // namespace vortan
