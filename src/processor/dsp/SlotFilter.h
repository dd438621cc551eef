#pragma once

#include "engine/IRFilterState.h"
#include "processor/dsp/RecordedSignal.h"
#include "processor/dsp/StereoBlock.h"

#include <atomic>
#include <span>

/** A slot's filter where it works on the signal, before or after the convolution: one or two two-pole stages.

    It glides the stages' cutoff and resonance itself, as they would, and works out their coefficients for a stretch
    of samples at a time, which it then filters both channels and both stages with, sample by sample.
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

    /** A low-pass at 1 kHz with a resonance of 0.5, at 44.1 kHz. */
    SlotFilter() noexcept { prepare (44100.0); }

    /** Also ends the glides, when the rate is another. */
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

    using Coefficients = IRFilterState::Coefficients;
    using Frames = std::array<Coefficients, framesPerChunk>;

    /** Where a stage's glides stand, and the coefficients that they gave last. */
    struct Glides
    {
        bool isGliding() const noexcept { return cutoff.isRamping() || resonance.isRamping(); }
        bool operator== (const Glides&) const = default;

        LinearSmoother cutoff { 1000.0f }, resonance { 0.5f };
        Coefficients coefficients;
        std::pair<float, float> designedFor; ///< The cutoff and resonance of the coefficients; none at first.
    };

    /** The filter keeps the signal's state; the glides and the coefficients are this one's. */
    struct Stage : Glides
    {
        IRFilterState filter;
        bool isCleared = false; ///< The filter has held nothing since it was last cleared.
    };

public:
    /** What a filter worked out while it glided through a block: the coefficients of every sample, and where the glides
        stood after each stretch. A filter that starts a block where another started the last one, and is moved
        alike, takes them instead of working them out again, as the slots are when they are linked. Whichever of two
        filters comes first records. For the holder of the callback lock.
    */
    class SharedCourse
    {
        friend class SlotFilter;

        static constexpr size_t maxChunks = 16;

        /** All that the coefficients of a block follow from, besides the modulation. */
        struct Start
        {
            bool operator== (const Start&) const = default;

            std::array<Glides, 2> glides;
            float normalisedCutoff, normalisedResonance;
            bool fourPoleFilter;
            IRFilterState::Mode type;
            double sampleRate;
            size_t numSamples;
        };

        struct Chunk
        {
            std::array<Frames, 2> frames;
            size_t numCourses;
            std::array<Glides, 2> after;
        };

        bool isRecorded = false;
        Start start {};
        RecordedSignal<maxChunks * framesPerChunk> cutoffSignal, resonanceSignal;
        std::array<Chunk, maxChunks> chunks;
    };

    /** The course that this filter records, or follows where another has recorded it; none by default. */
    void shareCourse (SharedCourse* course) noexcept { sharedCourse = course; }

private:
    enum class Sharing
    {
        none,
        records,
        follows
    };

    std::span<Stage> getActiveStages() noexcept { return { stages.data(), fourPoleFilter ? 2u : 1u }; }
    float getCutoff (float offset) const noexcept;
    float limitCutoff (float hertz) const noexcept
    {
        return IRFilterState::limit (hertz, IRFilterState::lowestCutoff, highestCutoff);
    }
    float getResonance (float offset) const noexcept;
    void setCutoff (float offset) noexcept;
    void setResonance (float offset) noexcept;
    void aimStage (Stage&, float hertz, float resonance) noexcept;
    void modulate (const Modulation&, size_t sampleIndex) noexcept;
    void resetStage (Stage&) noexcept;
    void endGlides (Stage&) noexcept;
    Coefficients getCoefficientsFor (float hertz, float resonance) const noexcept;
    void getCoefficientsFor (std::span<const float> hertz, std::span<const float> resonances,
                             std::span<Coefficients>) const noexcept;
    void processSettled (StereoBlock) noexcept;

    template <bool crossfades, typename CoefficientsAt>
    void runStages (StereoBlock, CoefficientsAt, const float* shares) noexcept;

    template <size_t numStages, bool crossfades, IRFilterState::Mode, typename CoefficientsAt>
    void runStages (StereoBlock, CoefficientsAt, const float* shares) noexcept;
    Sharing beginSharing (size_t numSamples, const Modulation&) noexcept;
    size_t planChunk (size_t length, const Modulation&, size_t offset, std::array<Frames, 2>& into) noexcept;
    void processGliding (StereoBlock chunk, LinearSmoother* enable, const Modulation&, size_t offset, Sharing) noexcept;
    void publishTargets() noexcept;

    double sampleRate = 0.0;
    float highestCutoff = 0.0f, radiansPerHertz = 0.0f;
    std::array<Stage, 2> stages;
    bool fourPoleFilter = false;
    float normalisedCutoff = 1.0f, normalisedResonance = 0.0f;
    std::atomic<float> cutoffTarget { Targets().cutoff }, resonanceTarget { Targets().resonance };
    SharedCourse* sharedCourse = nullptr;
};
