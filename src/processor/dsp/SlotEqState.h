#pragma once

#include "core/EqValues.h"
#include "processor/dsp/EqSection.h"
#include "processor/dsp/RecordedSignal.h"

#include <atomic>

/** The five-band equaliser of one slot, two of whose values LFOs can move.
    For the audio thread, or whoever holds the callback lock, except where noted.
*/
class SlotEqState
{
public:
    /** What one LFO does to the equaliser during a block. */
    struct Modulation
    {
        size_t target = 0;             ///< The index of the value that it moves.
        std::span<const float> signal; ///< Added to the normalised value; empty when the LFO moves none.
    };

    using Modulations = std::array<Modulation, 2>;

    void prepare (double sampleRate) noexcept;

    /** The values without modulation. The LFOs swing about the normalised ones. */
    void setTargets (const eq::Values& plain, const eq::Values& normalised) noexcept;

    void snapToTargets() noexcept;

    /** Forgets the signal so far. */
    void reset() noexcept;

    /** `enable` crossfades between the dry signal (0) and the equalised one (1). */
    void processBlock (StereoBlock, LinearSmoother& enable, const Modulations&) noexcept;

    /** The plain values that the bands are heading for, modulation included. Any thread. */
    eq::Values getCurrentTargets() const noexcept;

    /** What an equaliser planned for a block while LFOs moved it. One that starts a block where another started the
        last one, and is moved alike, filters its own signal with that plan instead of working it out again, as the
        slots do when they are linked. Whichever of two equalisers comes first records. For the holder of the callback
        lock.
    */
    class SharedPlan
    {
        friend class SlotEqState;

        using Sections = std::array<EqSection, eq::numBands>;

        /** All that the plan follows from: the bands' glides, what the equaliser aims them at, and the LFOs. */
        bool isFor (const SlotEqState&, const Modulations&, size_t offset, size_t numSamples) const noexcept;
        void recordStart (const SlotEqState&, const Modulations&, size_t offset, size_t numSamples) noexcept;

        bool isRecorded = false;
        Sections before, after;
        eq::Values baseValues {}, normalisedValues {}, aimedValues {}, aimedAfter {};
        bool hasAimed = false;
        size_t numSamples = 0;
        std::array<size_t, 2> targets {};
        std::array<RecordedSignal<EqSection::Plan::maxLength>, 2> signals;
        EqSection::Plan plan;
    };

    /** The plan that this equaliser records, or follows where another has recorded it; none by default. */
    void sharePlan (SharedPlan* plan) noexcept { sharedPlan = plan; }

private:
    static constexpr size_t modulationInterval = 8;

    void aimAt (const eq::Values&) noexcept;
    bool isNewAim (const eq::Values&, size_t index) const noexcept;
    void publishAimed (const eq::Values&) noexcept;
    void processModulated (StereoBlock, const Modulations&, size_t offset) noexcept;
    eq::Values getModulatedValues (const Modulations&, size_t sampleIndex) const noexcept;
    void processSections (StereoBlock) noexcept;
    void processCrossfaded (StereoBlock, LinearSmoother& enable) noexcept;

    std::array<EqSection, eq::numBands> sections { EqSection (EqSection::Type::highPass),
                                                   EqSection (EqSection::Type::peak), EqSection (EqSection::Type::peak),
                                                   EqSection (EqSection::Type::peak),
                                                   EqSection (EqSection::Type::lowPass) };
    eq::Values baseValues {}, normalisedValues {}, aimedValues {};
    bool hasAimed = false;
    std::array<std::atomic<float>, eq::numValues> currentTargets {};
    bool wasModulated = false;
    SharedPlan* sharedPlan = nullptr;
};
