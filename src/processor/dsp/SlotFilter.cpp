#include "processor/dsp/SlotFilter.h"

#include "core/StereoLaws.h"
#include "core/VectorMath.h"
#include "processor/parameters/Units.h"

#include <numbers>

void SlotFilter::prepare (double newSampleRate) noexcept
{
    // At the rate in use, the glides go on.
    if (newSampleRate == sampleRate)
        return;

    sampleRate = newSampleRate;
    highestCutoff = IRFilterState::getHighestCutoff (sampleRate);
    radiansPerHertz = (float) (std::numbers::pi / sampleRate);

    for (auto& stage : stages)
    {
        stage.filter.prepare (sampleRate);
        stage.cutoff.setTarget (limitCutoff (stage.cutoff.getTarget()));
        stage.designedFor = {};
        endGlides (stage);
    }
}

void SlotFilter::setParameters (int type, float cutoff, float resonance) noexcept
{
    for (auto& stage : stages)
        stage.filter.setType (IRFilterState::modeForType (type));

    normalisedCutoff = cutoff;
    normalisedResonance = resonance;
    setCutoff (0.0f);
    setResonance (0.0f);
    publishTargets();

    // The second stage joins without whatever it held when it last ran.
    if (! std::exchange (fourPoleFilter, IRFilterState::isFourPole (type)) && fourPoleFilter)
        resetStage (stages.back());
}

void SlotFilter::reset() noexcept
{
    for (auto& stage : stages)
        resetStage (stage);
}

/** A filter that is off is reset at every block, which then costs nothing where nothing has changed. */
void SlotFilter::resetStage (Stage& stage) noexcept
{
    if (! std::exchange (stage.isCleared, true))
        stage.filter.reset();

    endGlides (stage);
}

void SlotFilter::endGlides (Stage& stage) noexcept
{
    stage.cutoff.reset (sampleRate);
    stage.resonance.reset (sampleRate);

    const std::pair values { stage.cutoff.getCurrentValue(), stage.resonance.getCurrentValue() };

    if (std::exchange (stage.designedFor, values) != values)
        stage.coefficients = getCoefficientsFor (values.first, values.second);
}

/** The two-pole stages' own design. */
SlotFilter::Coefficients SlotFilter::getCoefficientsFor (float hertz, float resonance) const noexcept
{
    Coefficients coefficients;
    getCoefficientsFor ({ &hertz, 1 }, { &resonance, 1 }, { &coefficients, 1 });
    return coefficients;
}

namespace
{
/** Runs `work` on each group of up to four values, with where the group starts and how many it holds. */
template <typename Work>
void forEachGroupOfFour (size_t numValues, Work work) noexcept
{
    for (size_t start = 0; start < numValues; start += 4)
        work (start, std::min<size_t> (4, numValues - start));
}

/** IRFilterState::limit() in each lane. */
__m128 limit (__m128 value, float minimum, float maximum) noexcept
{
    return vortan::vectorised::select (_mm_cmpge_ps (value, _mm_set1_ps (minimum)),
                                       _mm_min_ps (value, _mm_set1_ps (maximum)), _mm_set1_ps (minimum));
}

const auto logLowestCutoff = std::log (units::lowestCutoffHz), logHighestCutoff = std::log (units::highestCutoffHz);

/** The cutoff's curve at four normalised values, each kept from 0 to 1. */
__m128 getCutoffs (__m128 normalised) noexcept
{
    const auto proportion = _mm_min_ps (_mm_max_ps (normalised, _mm_setzero_ps()), _mm_set1_ps (1.0f));
    return vortan::vectorised::exponential (_mm_add_ps (
        _mm_set1_ps (logLowestCutoff), _mm_mul_ps (_mm_set1_ps (logHighestCutoff - logLowestCutoff), proportion)));
}
} // namespace

/** The stages' own design, four frames at a time. */
void SlotFilter::getCoefficientsFor (std::span<const float> hertz, std::span<const float> resonances,
                                     std::span<Coefficients> coefficients) const noexcept
{
    forEachGroupOfFour (
        coefficients.size(),
        [&] (size_t start, size_t count)
        {
            // The rounding of a glide may carry it past its target, and past half the sample rate the tangent
            // turns negative.
            const auto limited =
                limit (vortan::vectorised::load (hertz, start, count), IRFilterState::lowestCutoff, highestCutoff);
            auto g = vortan::vectorised::tangent (_mm_mul_ps (limited, _mm_set1_ps (radiansPerHertz)));

            // As IRFilterState::designFor() has it.
            const auto one = _mm_set1_ps (1.0f);
            auto damping =
                _mm_mul_ps (_mm_set1_ps (2.0f), _mm_sub_ps (one, vortan::vectorised::load (resonances, start, count)));
            auto feedbackScale = _mm_div_ps (one, _mm_add_ps (one, _mm_mul_ps (g, _mm_add_ps (damping, g))));
            auto gain = _mm_setzero_ps();

            _MM_TRANSPOSE4_PS (g, damping, feedbackScale, gain);

            for (size_t i = 0; const auto frame : { g, damping, feedbackScale, gain })
            {
                if (i == count)
                    break;

                alignas (16) std::array<float, 4> values;
                _mm_store_ps (values.data(), frame);
                coefficients[start + i++] = { values[0], values[1], values[2], values[3] };
            }
        });
}

/** The same curve as the modulated cutoffs follow, to the bit. */
float SlotFilter::getCutoff (float offset) const noexcept
{
    return _mm_cvtss_f32 (getCutoffs (_mm_set_ss (normalisedCutoff + offset)));
}

float SlotFilter::getResonance (float offset) const noexcept
{
    return std::clamp (normalisedResonance * units::highestResonance + offset, 0.0f, units::highestResonance);
}

void SlotFilter::aimStage (Stage& stage, float hertz, float resonance) noexcept
{
    stage.cutoff.setTarget (limitCutoff (hertz));
    stage.resonance.setTarget (IRFilterState::limit (resonance, 0.0f, 1.0f));
}

void SlotFilter::setCutoff (float offset) noexcept
{
    const auto hertz = getCutoff (offset);

    for (auto& stage : stages)
        stage.cutoff.setTarget (limitCutoff (hertz));
}

void SlotFilter::setResonance (float offset) noexcept
{
    const auto resonance = getResonance (offset);

    for (auto& stage : stages)
        stage.resonance.setTarget (IRFilterState::limit (resonance, 0.0f, 1.0f));
}

void SlotFilter::modulate (const Modulation& modulation, size_t sampleIndex) noexcept
{
    if (! modulation.cutoff.empty())
        setCutoff (modulation.cutoff[sampleIndex]);

    if (! modulation.resonance.empty())
        setResonance (modulation.resonance[sampleIndex]);
}

void SlotFilter::publishTargets() noexcept
{
    cutoffTarget.store (stages.front().cutoff.getTarget(), std::memory_order_relaxed);
    resonanceTarget.store (stages.front().resonance.getTarget(), std::memory_order_relaxed);
}

void SlotFilter::process (StereoBlock block, LinearSmoother& enable, const Modulation& modulation) noexcept
{
    const auto isModulated = ! modulation.cutoff.empty() || ! modulation.resonance.empty();
    const auto isFullyOn = ! enable.isRamping() && ! isModulated;

    if (! enable.isRamping() && enable.getTarget() <= 0.0f)
    {
        // Nothing is heard, but the editor still shows the sweep.
        modulate (modulation, block.size() - 1);
        reset();
    }
    else if (isFullyOn && std::ranges::none_of (getActiveStages(), &Stage::isGliding))
    {
        processSettled (block);
    }
    else
    {
        const auto sharing = beginSharing (block.size(), modulation);

        for (size_t start = 0; start < block.size(); start += framesPerChunk)
            processGliding ({ block.left.subspan (start, std::min (framesPerChunk, block.size() - start)),
                              block.right.subspan (start, std::min (framesPerChunk, block.size() - start)) },
                            isFullyOn ? nullptr : &enable, modulation, start, sharing);
    }

    publishTargets();
}

void SlotFilter::processSettled (StereoBlock block) noexcept
{
    runStages<false> (
        block, [this] (size_t stage, size_t) -> const Coefficients& { return stages[stage].coefficients; }, nullptr);
}

/** With the type of the stages, which is the same for both, chosen once for the block rather than at every sample. */
template <bool crossfades, typename CoefficientsAt>
void SlotFilter::runStages (StereoBlock block, CoefficientsAt coefficientsAt, const float* shares) noexcept
{
    using enum IRFilterState::Mode;

    const auto run = [&]<IRFilterState::Mode mode>
    {
        if (fourPoleFilter)
            runStages<2, crossfades, mode> (block, coefficientsAt, shares);
        else
            runStages<1, crossfades, mode> (block, coefficientsAt, shares);
    };

    // The modes that the filter-type choices give.
    switch (stages.front().filter.getType())
    {
        case lowPass: return run.template operator()<lowPass>();
        case highPass: return run.template operator()<highPass>();
        case unityBandPass: return run.template operator()<unityBandPass>();
        case notch: return run.template operator()<notch>();
        case bandPass:
        case bell:
        case allPass:
        case peak: break;
    }

    jassertfalse;
}

/** Both channels side by side through the stages, sample by sample, crossfaded by the shares from the dry signal. */
template <size_t numStages, bool crossfades, IRFilterState::Mode mode, typename CoefficientsAt>
void SlotFilter::runStages (StereoBlock block, CoefficientsAt coefficientsAt, const float* shares) noexcept
{
    // Copies, whose state stays in registers where the members' would go through memory at every sample.
    std::array<IRFilterState::PairedIntegrators, numStages> states;

    for (size_t stage = 0; stage < numStages; ++stage)
        states[stage] = stages[stage].filter.getPairedState();

    for (size_t i = 0; i < block.size(); ++i)
    {
        IRFilterState::ChannelPair pair { block.left[i], block.right[i] };

        for (size_t stage = 0; stage < numStages; ++stage)
        {
            const auto filtered = IRFilterState::filterPairAs<mode> (coefficientsAt (stage, i), pair, states[stage]);

            if constexpr (crossfades)
                pair = vortan::blend (pair, filtered, shares[i]);
            else
                pair = filtered;
        }

        block.left[i] = pair[0];
        block.right[i] = pair[1];
    }

    for (size_t stage = 0; stage < numStages; ++stage)
    {
        stages[stage].filter.setPairedState (states[stage]);
        stages[stage].isCleared = false;
    }
}

/** The glides of every sample of a stretch first, and then the coefficients, none of which waits on another, into
    `into` for each stage that takes a course of its own; the second stage may take the first one's.
*/
size_t SlotFilter::planChunk (size_t length, const Modulation& modulation, size_t offset,
                              std::array<Frames, 2>& into) noexcept
{
    const auto active = getActiveStages();
    std::array<float, framesPerChunk> cutoffs, resonances;
    std::array<std::array<float, framesPerChunk>, 2> glidedCutoffs, glidedResonances;

    const auto cutoffSignal = getHeardPart (modulation.cutoff, offset, length);
    const auto resonanceSignal = getHeardPart (modulation.resonance, offset, length);

    // getCutoff() and limitCutoff() for four samples at a time.
    forEachGroupOfFour (cutoffSignal.size(),
                        [&] (size_t start, size_t count)
                        {
                            const auto offsets = vortan::vectorised::load (cutoffSignal, start, count);
                            const auto hertz = getCutoffs (_mm_add_ps (_mm_set1_ps (normalisedCutoff), offsets));
                            vortan::vectorised::store (limit (hertz, IRFilterState::lowestCutoff, highestCutoff),
                                                       cutoffs, start, count);
                        });

    for (size_t i = 0; i < resonanceSignal.size(); ++i)
        resonances[i] = IRFilterState::limit (getResonance (resonanceSignal[i]), 0.0f, 1.0f);

    // Where both stages stand alike, as they mostly do, the second takes the first one's course.
    const auto standAlike = [] (const Stage& first, const Stage& second)
    { return first.cutoff == second.cutoff && first.resonance == second.resonance; };

    const auto numCourses = active.size() > 1 && standAlike (active[0], active[1]) ? 1 : active.size();

    for (size_t stage = 0; stage < numCourses; ++stage)
    {
        // Copies, which stay in registers where the members would go through memory at every sample.
        auto cutoff = active[stage].cutoff, resonance = active[stage].resonance;

        for (size_t i = 0; i < length; ++i)
        {
            if (! cutoffSignal.empty())
                cutoff.setTarget (cutoffs[i]);

            if (! resonanceSignal.empty())
                resonance.setTarget (resonances[i]);

            // Both glide on while either does.
            if (cutoff.isRamping() || resonance.isRamping())
            {
                cutoff.getNextValue();
                resonance.getNextValue();
            }

            glidedCutoffs[stage][i] = cutoff.getCurrentValue();
            glidedResonances[stage][i] = resonance.getCurrentValue();
        }

        active[stage].cutoff = cutoff;
        active[stage].resonance = resonance;
    }

    for (auto& stage : active.subspan (numCourses))
    {
        stage.cutoff = active[0].cutoff;
        stage.resonance = active[0].resonance;
    }

    // A stage that does not run keeps only where it was heading, for when it joins.
    for (auto& stage : std::span (stages).subspan (active.size()))
    {
        if (! cutoffSignal.empty())
            stage.cutoff.setTarget (cutoffs[length - 1]);

        if (! resonanceSignal.empty())
            stage.resonance.setTarget (resonances[length - 1]);
    }

    for (size_t stage = 0; stage < active.size(); ++stage)
    {
        const auto course = std::min (stage, numCourses - 1);

        if (stage < numCourses)
            getCoefficientsFor (std::span (glidedCutoffs[stage]).first (length),
                                std::span (glidedResonances[stage]).first (length),
                                std::span (into[stage]).first (length));

        active[stage].coefficients = into[course][length - 1];
        active[stage].designedFor = { glidedCutoffs[course][length - 1], glidedResonances[course][length - 1] };
    }

    return numCourses;
}

/** Follows the course that the other filter recorded for a block that started as this one does, or else records this
    block's for it; neither for a block longer than a record holds.
*/
SlotFilter::Sharing SlotFilter::beginSharing (size_t numSamples, const Modulation& modulation) noexcept
{
    auto* const course = sharedCourse;

    if (course == nullptr || numSamples > SharedCourse::maxChunks * framesPerChunk)
        return Sharing::none;

    const SharedCourse::Start start {
        { stages[0], stages[1] },        normalisedCutoff, normalisedResonance, fourPoleFilter,
        stages.front().filter.getType(), sampleRate,       numSamples
    };

    if (course->isRecorded && course->start == start && course->cutoffSignal.matches (modulation.cutoff)
        && course->resonanceSignal.matches (modulation.resonance))
    {
        // It has served the block that it was made for.
        course->isRecorded = false;
        return Sharing::follows;
    }

    course->isRecorded = true;
    course->start = start;
    course->cutoffSignal.record (modulation.cutoff);
    course->resonanceSignal.record (modulation.resonance);
    return Sharing::records;
}

/** Without `enable`, the stretch is filtered fully. */
void SlotFilter::processGliding (StereoBlock chunk, LinearSmoother* enable, const Modulation& modulation, size_t offset,
                                 Sharing sharing) noexcept
{
    const auto length = chunk.size();
    auto* const shared = sharing == Sharing::none ? nullptr : &sharedCourse->chunks[offset / framesPerChunk];
    std::array<Frames, 2> ownFrames;
    auto& frames = shared != nullptr ? shared->frames : ownFrames;
    size_t numCourses = 0;

    if (sharing == Sharing::follows)
    {
        numCourses = shared->numCourses;

        for (size_t stage = 0; stage < stages.size(); ++stage)
            static_cast<Glides&> (stages[stage]) = shared->after[stage];
    }
    else
    {
        numCourses = planChunk (length, modulation, offset, frames);

        if (shared != nullptr)
        {
            shared->numCourses = numCourses;
            shared->after = { stages[0], stages[1] };
        }
    }

    // Where both stages stand alike, the second takes the first one's frames.
    const auto frameAt = [&frames, last = numCourses - 1] (size_t stage, size_t i) -> const Coefficients&
    { return frames[std::min (stage, last)][i]; };

    if (enable == nullptr)
        return runStages<false> (chunk, frameAt, nullptr);

    std::array<float, framesPerChunk> shares;

    for (size_t i = 0; i < length; ++i)
        shares[i] = enable->getNextValue();

    runStages<true> (chunk, frameAt, shares.data());
}
