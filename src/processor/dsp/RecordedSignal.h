#pragma once

#include <algorithm>
#include <array>
#include <span>

/** The part of a modulation's signal that a stretch of a block hears; none where it moves nothing. */
inline std::span<const float> getHeardPart (std::span<const float> signal, size_t offset, size_t length) noexcept
{
    return signal.empty() ? signal : signal.subspan (offset, length);
}

/** A modulation signal as it was when something that it moved was recorded: none, or these samples. */
template <size_t maxLength>
class RecordedSignal
{
public:
    /** At most maxLength samples; none where nothing moves. */
    void record (std::span<const float> signal) noexcept
    {
        length = std::min (signal.size(), maxLength);
        std::copy_n (signal.begin(), length, samples.begin());
    }

    /** The same samples, or none again. */
    bool matches (std::span<const float> signal) const noexcept
    {
        return std::ranges::equal (signal, std::span (samples).first (length));
    }

private:
    std::array<float, maxLength> samples;
    size_t length = 0;
};
