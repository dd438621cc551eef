// The part of ConvolverEngine that runs on the audio thread. Nothing here allocates, frees or starts a thread.

#include "engine/ConvolverEngine.h"

#include "core/NoDenormals.h"
#include "engine/ConvolverPair.h"

namespace vortan
{
namespace
{
/** How long a shaping has to stay as it is before it is prepared. A lowered pitch takes longer to prepare, and a
    change that arrives during a preparation suggests that more will follow.
*/
double getSettlingSeconds (const ShapingParameters& shaping, bool isPreparing) noexcept
{
    return (shaping.pitch < 0.5f ? 0.016 : 0.01) + (isPreparing ? 0.5 : 0.0);
}
} // namespace

void ConvolverEngine::setIRParameters (const ShapingParameters& newShaping) noexcept
{
    const auto shaping = newShaping.sanitised();

    if (shaping == lastShapingSet)
        return;

    lastShapingSet = shaping;
    latestShaping.write (shaping);
    reprepareCountdown = (int) (hostSampleRate * getSettlingSeconds (shaping, preparationRequested));
    ++shapingRevision;
    wake();
}

void ConvolverEngine::process (juce::AudioBuffer<float>& buffer, int numSamples, LinearSmoother& blend) noexcept
{
    jassert (buffer.getNumChannels() == 2 && numSamples <= buffer.getNumSamples());
    const ScopedNoDenormals noDenormals; // Once for the block, so that each stage's own costs nothing.

    blockArrived = true;
    advanceSwap (numSamples);

    const Published<ConvolverPair>::ScopedUse use (convolvers);
    const auto shouldReset = resetRequested.exchange (false);

    if (auto* pair = use.get())
    {
        if (shouldReset)
            pair->reset();

        if (swapFader.getState() != SwapState::preparing)
            pair->process (buffer, numSamples, blend);
    }

    swapFader.apply (buffer, numSamples);
}

void ConvolverEngine::advanceSwap (int numSamples) noexcept
{
    const auto enter = [this] (SwapState state) { swapFader.enter (state, hostSampleRate); };

    if (swapCancelled.exchange (false))
        enter (SwapState::idle);

    // The request is either the one made below, or that of the engine's thread after a pause in the audio.
    if (preparationRequested)
    {
        enter (SwapState::preparing);
        return;
    }

    switch (swapFader.getState())
    {
        case SwapState::idle:
            if (isOutOfDate() && reprepareCountdown.fetch_sub (numSamples) <= 0)
                enter (SwapState::fadingOut);
            break;

        case SwapState::fadingOut:
            if (swapFader.hasFaded())
            {
                enter (SwapState::preparing);
                preparationRequested = true;
                wake();
            }
            break;

        case SwapState::preparing:
            resetConvolvers(); // After a failed preparation the old pair plays on, and must not resume an old sound.
            enter (SwapState::fadingIn);
            break;

        case SwapState::fadingIn:
            if (swapFader.hasFaded())
                enter (SwapState::idle);
            break;
    }
}
} // namespace vortan
