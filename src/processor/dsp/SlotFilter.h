#pragma once

#include "engine/IRFilterState.h"
#include "processor/dsp/StereoBlock.h"

#include <atomic>

/** A slot's filter where it works on the signal, before or after the convolution.
    For the audio thread, or whoever holds the callback lock, except where noted.
*/
class SlotFilter
{
public:
    struct Targets
    {
        float cutoff = 20000.0f; ///< Hz.
        float resonance = 0.0f;  ///< 0 to 0.98.
    };

    /** The LFOs' signals for a block; empty where no LFO moves the value. */
    struct Modulation
    {
        std::span<const float> cutoff, resonance;
    };

    void prepare (double sampleRate) noexcept;

    /** @param type  the "Filter Type IR" choice. Cutoff and resonance are the parameters' normalised values. */
    void setParameters (int type, float cutoff, float resonance) noexcept;

    /** Forgets the signal so far, and ends the glides. */
    void reset() noexcept;

    /** `enable` crossfades between the dry signal (0) and the filtered one (1). */
    void process (StereoBlock, LinearSmoother& enable, const Modulation&) noexcept;

    /** Where the filter is heading, modulation included. Any thread. */
    Targets getTargets() const noexcept { return { cutoffTarget, resonanceTarget }; }

private:
    static constexpr size_t framesPerChunk = 64;

    std::span<IRFilterState> getActiveStages() noexcept { return { irFilters.data(), fourPoleFilter ? 2u : 1u }; }
    float getCutoff (float offset) const noexcept;
    float getResonance (float offset) const noexcept;
    void setCutoff (float offset) noexcept;
    void setResonance (float offset) noexcept;
    void modulate (const Modulation&, size_t sampleIndex) noexcept;
    void processGliding (StereoBlock chunk, LinearSmoother& enable, const Modulation&, size_t offset) noexcept;
    void publishTargets() noexcept;

    std::array<IRFilterState, 2> irFilters;
    bool fourPoleFilter = false;
    float normalisedCutoff = 1.0f, normalisedResonance = 0.0f;
    std::atomic<float> cutoffTarget { Targets().cutoff }, resonanceTarget { Targets().resonance };
};
