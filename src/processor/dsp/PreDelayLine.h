#pragma once

#include "core/LinearSmoother.h"
#include "processor/dsp/StereoBlock.h"

#include <vector>

/** Delays the wet signal of one slot. Audio thread only, once prepared. */
class PreDelayLine
{
public:
    /** Empties the line, and sizes it for the longest delay at this rate. */
    void prepare (double newSampleRate);

    /** Glides to the new delay, so that moving the knob does not click. The glide ends on a whole sample, where the
        line has no need to interpolate and leaves the treble alone.
    */
    void setDelaySeconds (float seconds) noexcept;

    /** Forgets the signal so far, and ends the glide. */
    void reset() noexcept;

    void process (StereoBlock) noexcept;

private:
    struct Frame
    {
        float left = 0.0f, right = 0.0f;
    };

    void write (float left, float right) noexcept;
    const Frame& read (size_t delay) const noexcept { return frames[(newest - delay) & indexMask]; }

    std::vector<Frame> frames;
    size_t indexMask = 0;
    size_t newest = 0;
    double sampleRate = 0.0;
    LinearSmoother delaySamples { 0.0f };
};
