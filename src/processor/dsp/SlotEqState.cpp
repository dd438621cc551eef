/*
 * Runs a slot's audio through its equaliser bands in series, aimed at parameter values to which
 * LFO signals may add. A new aim reaches the bands through aimAt() or with a recorded plan, and
 * publishAimed() then notes it for later comparison and for readers of getCurrentTargets().
 * processBlock() crossfades with the dry signal while the enable glide is under way, and skips the
 * bands once it has settled at 0. A recorded plan lets another run that begins from the same state
 * reuse the planning of the first.
 */
#include "processor/dsp/SlotEqState.h"

#include "core/Interpolation.h"
#include "core/StereoLaws.h"

namespace
{
/** The curves of the parameters' own ranges, except that an LFO can take the high-pass down to 1 Hz. */
float toPlain (size_t index, float normalised) noexcept
{
    using vortan::linearInterpolate;

    const auto x = vortan::clamp01 (normalised);
    // Index 7 gives 8 / 3 = 2, and as that band has its frequency at index 5 and its Q at 6, 7 is
    // its gain.
    const auto band = index < eq::frequencyIndex (1) ? eq::highPass : (index + 1) / 3;

    // The fourth power gives the low frequencies more of the range: half way is 20 + 0.0625 *
    // 19980 = 1268.75 Hz for a peak.
    if (index == eq::frequencyIndex (band))
        return linearInterpolate (juce::square (x * x), band == eq::highPass ? 1.0f : 20.0f, 20000.0f);

    return index == eq::qIndex (band) ? linearInterpolate (x * x, 0.1f, 10.0f) : linearInterpolate (x, -24.0f, 24.0f);
}
} // namespace

void SlotEqState::prepare (double sampleRate) noexcept
{
    // The bands limit their frequencies anew for the rate.
    hasAimed = false;

    for (auto& section : sections)
        section.prepare (sampleRate);
}

void SlotEqState::setTargets (const eq::Values& plain, const eq::Values& normalised) noexcept
{
    baseValues = plain;
    normalisedValues = normalised;

    // While an LFO is at work the new values are only stored, and the next modulated aim starts
    // from them.
    if (! wasModulated)
        aimAt (baseValues);
}

void SlotEqState::snapToTargets() noexcept
{
    aimAt (baseValues);

    for (auto& section : sections)
        section.snapToTargets();
}

void SlotEqState::reset() noexcept
{
    for (auto& section : sections)
        section.reset();
}

// Each value is loaded on its own, so a reader that overlaps publishAimed() can get some values of
// the old aim and some of the new.
eq::Values SlotEqState::getCurrentTargets() const noexcept
{
    eq::Values values;
    std::ranges::transform (currentTargets, values.begin(), [] (const auto& target) { return target.load(); });
    return values;
}

/** A band whose values are those that it was last given keeps its glide as it is, so it is left alone. */
void SlotEqState::aimAt (const eq::Values& values) noexcept
{
    const auto hasChanged = [&] (size_t index) { return isNewAim (values, index); };

    for (size_t band = 0; band < eq::numBands; ++band)
    {
        const auto frequency = eq::frequencyIndex (band), q = eq::qIndex (band);
        // The pass bands have no gain, so their Q stands in. gainIndex() would give 2 for the
        // high-pass, which is the first peak's frequency, and 13 for the low-pass, past the end of
        // the array.
        const auto gain = eq::isPeak (band) ? eq::gainIndex (band) : q;

        if (hasChanged (frequency) || hasChanged (q) || hasChanged (gain))
            sections[band].setTargets (values[frequency], values[q], eq::isPeak (band) ? values[gain] : 0.0f);
    }

    // Must come last, since isNewAim() compares with the values that this replaces.
    publishAimed (values);
}

bool SlotEqState::isNewAim (const eq::Values& values, size_t index) const noexcept
{
    return ! hasAimed || values[index] != aimedValues[index];
}

void SlotEqState::publishAimed (const eq::Values& values) noexcept
{
    for (size_t i = 0; i < eq::numValues; ++i)
        if (isNewAim (values, i))
            currentTargets[i].store (values[i], std::memory_order_relaxed);

    aimedValues = values;
    hasAimed = true;
}

eq::Values SlotEqState::getModulatedValues (const Modulations& modulations, size_t sampleIndex) const noexcept
{
    auto normalised = normalisedValues;
    auto values = baseValues;

    for (const auto& [target, signal] : modulations)
    {
        if (! signal.empty())
        {
            // Signals with the same target add up before the conversion: 0.5 with offsets of 0.3
            // and -0.1 ends as the plain value of 0.7.
            normalised[target] += signal[sampleIndex];
            values[target] = toPlain (target, normalised[target]);
        }
    }

    return values;
}

void SlotEqState::processBlock (StereoBlock block, LinearSmoother& enable, const Modulations& modulations) noexcept
{
    const auto isModulated = std::ranges::any_of (modulations, [] (const auto& m) { return ! m.signal.empty(); });

    // When modulation ends, the bands return to the stored values. This precedes the exit below,
    // or an LFO that stopped while the equaliser was off would leave its last aim behind.
    if (std::exchange (wasModulated, isModulated) && ! isModulated)
        aimAt (baseValues);

    if (! enable.isRamping() && enable.getTarget() <= 0.0f)
    {
        reset();
        return;
    }

    if (! isModulated && ! enable.isRamping())
    {
        processSections (block);
        return;
    }

    size_t start = 0;

    // Once fully on, the crossfade would give the equalised signal exactly.
    while (start < block.size() && (enable.isRamping() || enable.getTarget() < 1.0f))
    {
        // processCrossfaded() has dry buffers of this length, and a modulated aim is renewed once
        // for each piece.
        const auto length = std::min (modulationInterval, block.size() - start);

        if (isModulated)
            aimAt (getModulatedValues (modulations, start));

        processCrossfaded ({ block.left.subspan (start, length), block.right.subspan (start, length) }, enable);
        start += length;
    }

    if (start == block.size())
        return;

    const StereoBlock rest { block.left.subspan (start), block.right.subspan (start) };

    if (isModulated)
        processModulated (rest, modulations, start);
    else
        processSections (rest);
}

/** @param offset  where the block starts in the modulations' signals. */
void SlotEqState::processModulated (StereoBlock block, const Modulations& modulations, size_t offset) noexcept
{
    const auto aim = [&] (size_t index) { aimAt (getModulatedValues (modulations, offset + index)); };
    auto* const shared = sharedPlan;

    if (shared == nullptr || block.size() > EqSection::Plan::maxLength)
        return EqSection::processInSeries (sections, block, modulationInterval, aim);

    if (shared->isRecorded && shared->isFor (*this, modulations, offset, block.size()))
    {
        // It has served the block that it was made for.
        shared->isRecorded = false;
        EqSection::processAsPlanned (sections, block, shared->plan);

        // The plan stands in for the calls to aimAt(), so the bands' planning and the aim are
        // taken over from the recording, or the next block would start from stale ones.
        for (size_t band = 0; band < sections.size(); ++band)
            sections[band].takePlanningOf (shared->after[band]);

        return publishAimed (shared->aimedAfter);
    }

    // Taken before the run, which moves the sections and the aim that isFor() has to compare. A
    // recording that did not fit is replaced.
    shared->recordStart (*this, modulations, offset, block.size());
    EqSection::processInSeries (sections, block, modulationInterval, aim, &shared->plan);
    shared->after = sections;
    shared->aimedAfter = aimedValues;
    shared->isRecorded = true;
}

bool SlotEqState::SharedPlan::isFor (const SlotEqState& equaliser, const Modulations& modulations, size_t offset,
                                     size_t length) const noexcept
{
    for (size_t i = 0; i < modulations.size(); ++i)
    {
        const auto& [target, signal] = modulations[i];

        // The target matters only where there is a signal, as an empty one moves nothing.
        if (! signals[i].matches (getHeardPart (signal, offset, length)) || (! signal.empty() && target != targets[i]))
            return false;
    }

    return length == numSamples && equaliser.hasAimed == hasAimed && equaliser.aimedValues == aimedValues
           && equaliser.baseValues == baseValues && equaliser.normalisedValues == normalisedValues
           && std::ranges::equal (equaliser.sections, before, &EqSection::plansAs);
}

void SlotEqState::SharedPlan::recordStart (const SlotEqState& equaliser, const Modulations& modulations, size_t offset,
                                           size_t length) noexcept
{
    for (size_t i = 0; i < modulations.size(); ++i)
    {
        const auto& [target, signal] = modulations[i];
        targets[i] = target;
        signals[i].record (getHeardPart (signal, offset, length));
    }

    numSamples = length;
    hasAimed = equaliser.hasAimed;
    aimedValues = equaliser.aimedValues;
    baseValues = equaliser.baseValues;
    normalisedValues = equaliser.normalisedValues;
    before = equaliser.sections;
}

void SlotEqState::processSections (StereoBlock block) noexcept
{
    EqSection::processInSeries (sections, block);
}

void SlotEqState::processCrossfaded (StereoBlock chunk, LinearSmoother& enable) noexcept
{
    std::array<float, modulationInterval> dryLeft, dryRight;
    // The bands work in place, so the dry signal has to be saved first.
    StereoBlock { dryLeft, dryRight }.copyFrom (chunk);

    processSections (chunk);

    for (size_t i = 0; i < chunk.size(); ++i)
    {
        const auto share = enable.getNextValue();
        chunk.left[i] = vortan::blend (dryLeft[i], chunk.left[i], share);
        chunk.right[i] = vortan::blend (dryRight[i], chunk.right[i], share);
    }
}
