#include "processor/dsp/SlotFilter.h"

#include "core/Interpolation.h"
#include "core/StereoLaws.h"
#include "processor/parameters/Units.h"

void SlotFilter::prepare (double sampleRate) noexcept
{
    for (auto& stage : irFilters)
        stage.prepare (sampleRate);
}

void SlotFilter::setParameters (int type, float cutoff, float resonance) noexcept
{
    for (auto& stage : irFilters)
        stage.setType (IRFilterState::modeForType (type));

    normalisedCutoff = cutoff;
    normalisedResonance = resonance;
    setCutoff (0.0f);
    setResonance (0.0f);
    publishTargets();

    // The second stage joins without whatever it held when it last ran.
    if (! std::exchange (fourPoleFilter, IRFilterState::isFourPole (type)) && fourPoleFilter)
        irFilters.back().reset();
}

void SlotFilter::reset() noexcept
{
    for (auto& stage : irFilters)
        stage.reset();
}

float SlotFilter::getCutoff (float offset) const noexcept
{
    return vortan::logInterpolate (vortan::clamp01 (normalisedCutoff + offset), units::lowestCutoffHz,
                                   units::highestCutoffHz);
}

float SlotFilter::getResonance (float offset) const noexcept
{
    return std::clamp (normalisedResonance * units::highestResonance + offset, 0.0f, units::highestResonance);
}

void SlotFilter::setCutoff (float offset) noexcept
{
    const auto hertz = getCutoff (offset);

    for (auto& stage : irFilters)
        stage.setCutoff (hertz);
}

void SlotFilter::setResonance (float offset) noexcept
{
    const auto resonance = getResonance (offset);

    for (auto& stage : irFilters)
        stage.setResonance (resonance);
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
    cutoffTarget.store (irFilters.front().getCutoffTarget(), std::memory_order_relaxed);
    resonanceTarget.store (irFilters.front().getResonanceTarget(), std::memory_order_relaxed);
}

void SlotFilter::process (StereoBlock block, LinearSmoother& enable, const Modulation& modulation) noexcept
{
    const auto isModulated = ! modulation.cutoff.empty() || ! modulation.resonance.empty();

    if (! enable.isRamping() && enable.getTarget() <= 0.0f)
    {
        // Nothing is heard, but the editor still shows the sweep.
        modulate (modulation, block.size() - 1);
        reset();
    }
    else if (! enable.isRamping() && ! isModulated)
    {
        for (auto& stage : getActiveStages())
            stage.processStereo (block.left.data(), block.right.data(), block.getNumSamples());
    }
    else
    {
        for (size_t start = 0; start < block.size(); start += framesPerChunk)
            processGliding ({ block.left.subspan (start, std::min (framesPerChunk, block.size() - start)),
                              block.right.subspan (start, std::min (framesPerChunk, block.size() - start)) },
                            enable, modulation, start);
    }

    publishTargets();
}

/** The coefficients of every frame first, and then the signal through them, so that the filter's recursion does not
    wait on the calls that work them out.
*/
void SlotFilter::processGliding (StereoBlock chunk, LinearSmoother& enable, const Modulation& modulation,
                                 size_t offset) noexcept
{
    const auto stages = getActiveStages();
    std::array<std::array<IRFilterState::Coefficients, 2>, framesPerChunk> coefficients;
    std::array<float, framesPerChunk> shares, cutoffs, resonances;

    // The targets first, none of which waits on another.
    const auto cutoffSignal = modulation.cutoff.empty() ? modulation.cutoff : modulation.cutoff.subspan (offset);
    const auto resonanceSignal =
        modulation.resonance.empty() ? modulation.resonance : modulation.resonance.subspan (offset);

    for (size_t i = 0; i < cutoffSignal.size() && i < chunk.size(); ++i)
        cutoffs[i] = getCutoff (cutoffSignal[i]);

    for (size_t i = 0; i < resonanceSignal.size() && i < chunk.size(); ++i)
        resonances[i] = getResonance (resonanceSignal[i]);

    for (size_t i = 0; i < chunk.size(); ++i)
    {
        for (auto& stage : irFilters)
        {
            if (! cutoffSignal.empty())
                stage.setCutoff (cutoffs[i]);

            if (! resonanceSignal.empty())
                stage.setResonance (resonances[i]);
        }

        shares[i] = enable.getNextValue();

        // Both stages glide alike, so the second can mostly take the first one's coefficients.
        stages.front().advanceRamps();

        for (auto& stage : stages.subspan (1))
            stage.advanceRampsAlong (stages.front());

        for (size_t stage = 0; stage < stages.size(); ++stage)
            coefficients[i][stage] = stages[stage].getCoefficients();
    }

    for (size_t i = 0; i < chunk.size(); ++i)
    {
        for (size_t stage = 0; stage < stages.size(); ++stage)
        {
            const auto& frame = coefficients[i][stage];
            chunk.left[i] =
                vortan::blend (chunk.left[i], stages[stage].processSampleWith (frame, chunk.left[i], 0), shares[i]);
            chunk.right[i] =
                vortan::blend (chunk.right[i], stages[stage].processSampleWith (frame, chunk.right[i], 1), shares[i]);
        }
    }
}
