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

void SlotFilter::setCutoff (float offset) noexcept
{
    const auto hertz = vortan::logInterpolate (vortan::clamp01 (normalisedCutoff + offset), units::lowestCutoffHz,
                                               units::highestCutoffHz);

    for (auto& stage : irFilters)
        stage.setCutoff (hertz);
}

void SlotFilter::setResonance (float offset) noexcept
{
    const auto resonance =
        std::clamp (normalisedResonance * units::highestResonance + offset, 0.0f, units::highestResonance);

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
        const auto stages = getActiveStages();

        for (size_t i = 0; i < block.size(); ++i)
        {
            modulate (modulation, i);
            const auto share = enable.getNextValue();

            // Both stages glide alike, so the second can mostly take the first one's coefficients.
            stages.front().advanceRamps();

            for (auto& stage : stages.subspan (1))
                stage.advanceRampsAlong (stages.front());

            for (auto& stage : stages)
            {
                block.left[i] = vortan::blend (block.left[i], stage.processSampleWithoutRamp (block.left[i], 0), share);
                block.right[i] =
                    vortan::blend (block.right[i], stage.processSampleWithoutRamp (block.right[i], 1), share);
            }
        }
    }

    publishTargets();
}
