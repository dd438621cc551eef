#include "processor/dsp/PreDelayLine.h"

#include "core/StereoLaws.h"
#include "processor/parameters/Units.h"

#include <bit>

void PreDelayLine::prepare (double newSampleRate)
{
    constexpr auto glideSeconds = 0.1;
    sampleRate = newSampleRate;

    // Interpolating at the longest delay reads one frame further back.
    frames.assign (std::bit_ceil ((size_t) std::ceil (units::longestPreDelaySeconds * sampleRate) + 2), {});
    indexMask = frames.size() - 1;
    delaySamples.reset (sampleRate, glideSeconds);
}

void PreDelayLine::setDelaySeconds (float seconds) noexcept
{
    delaySamples.setTarget ((float) std::round (seconds * sampleRate));
}

void PreDelayLine::reset() noexcept
{
    std::ranges::fill (frames, Frame());
    delaySamples.snapToTarget();
}

void PreDelayLine::write (float left, float right) noexcept
{
    frames[++newest & indexMask] = { left, right };
}

void PreDelayLine::process (StereoBlock block) noexcept
{
    size_t i = 0;

    for (; i < block.size() && delaySamples.isRamping(); ++i)
    {
        write (block.left[i], block.right[i]);

        const auto delay = std::max (0.0f, delaySamples.getNextValue());
        const auto whole = (size_t) delay;
        const auto fraction = delay - (float) whole;

        block.left[i] = vortan::blend (read (whole).left, read (whole + 1).left, fraction);
        block.right[i] = vortan::blend (read (whole).right, read (whole + 1).right, fraction);
    }

    for (const auto delay = (size_t) delaySamples.getTarget(); i < block.size(); ++i)
    {
        write (block.left[i], block.right[i]);

        const auto delayed = read (delay);
        block.left[i] = delayed.left;
        block.right[i] = delayed.right;
    }
}
