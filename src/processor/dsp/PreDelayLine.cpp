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

    const auto delay = (size_t) delaySamples.getTarget();

    if (delay == 0)
    {
        for (; i < block.size(); ++i)
            write (block.left[i], block.right[i]);

        return;
    }

    // In runs that neither wrap round the line nor read what they write, so that each goes through in one sweep: what
    // a run reads lies `delay` frames behind what it writes, and, the other way round the line, the rest of it ahead.
    while (i < block.size())
    {
        const auto writeAt = (newest + 1) & indexMask, readAt = (newest + 1 - delay) & indexMask;
        const auto run = std::min (
            { block.size() - i, delay, frames.size() - delay, frames.size() - writeAt, frames.size() - readAt });
        auto* __restrict const written = frames.data() + writeAt;
        const auto* __restrict const delayed = frames.data() + readAt;
        auto* const left = block.left.data() + i;
        auto* const right = block.right.data() + i;

        for (size_t k = 0; k < run; ++k)
        {
            const auto frame = delayed[k];
            written[k] = { left[k], right[k] };
            left[k] = frame.left;
            right[k] = frame.right;
        }

        newest += run;
        i += run;
    }
}
