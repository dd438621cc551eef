#pragma once

#include "core/VortanParameterFloat.h"
#include "processor/dsp/StereoBlock.h"

/** Saturates so that a full-scale input reaches the ceiling, whatever the drive. Audio thread only. */
class Waveshaper
{
public:
    /** Also ends the glides. */
    void prepare (double sampleRate) noexcept;

    /** Glides to the parameters' normalised values. */
    void setTargets (float shape, float ceiling) noexcept;

    void process (StereoBlock, vortan::VortanParameterFloat& mix) noexcept;

private:
    LinearSmoother driveSmoother, ceilingSmoother;
};
