/*
 * Blends each sample with its saturated version, in place and with the same gains for left and
 * right. setTargets() starts the glides, and process() advances them once per stereo frame.
 */
#include "processor/dsp/Waveshaper.h"

#include "core/ShapingCurve.h"
#include "core/StereoLaws.h"

using namespace vortan;

void Waveshaper::prepare (double sampleRate) noexcept
{
    driveSmoother.reset (sampleRate);
    ceilingSmoother.reset (sampleRate);
}

void Waveshaper::setTargets (float shape, float ceiling) noexcept
{
    driveSmoother.setTarget (waveshaperDrive (shape));
    ceilingSmoother.setTarget (ceiling);
}

void Waveshaper::process (StereoBlock block, VortanParameterFloat& mix) noexcept
{
    mix.updateSmoothers();
    auto drive = driveSmoother.getCurrentValue();
    auto normaliser = waveshaperNormaliser (drive);

    for (size_t i = 0; i < block.size(); ++i)
    {
        // The normaliser depends on the drive alone, so both are recalculated only while the drive
        // glides. A settled drive keeps the pair worked out before the loop.
        if (driveSmoother.isRamping())
        {
            drive = driveSmoother.getNextValue();
            normaliser = waveshaperNormaliser (drive);
        }

        const auto ceiling = ceilingSmoother.getNextValue();
        const auto share = mix.getPlainSmoother().getNextValue();

        for (auto* sample : { &block.left[i], &block.right[i] })
            *sample = blend (*sample, waveshaperCurve (*sample, drive, normaliser, ceiling), share);
    }
}
