#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <span>

/** A view of two channels of equal length, which are processed in place. */
struct StereoBlock
{
    /** A stretch of the first two channels of a buffer. */
    static StereoBlock of (juce::AudioBuffer<float>& buffer, int numSamples, int start = 0) noexcept
    {
        return { { buffer.getWritePointer (0) + start, (size_t) numSamples },
                 { buffer.getWritePointer (1) + start, (size_t) numSamples } };
    }

    /** The same samples for code that takes a buffer. It neither allocates nor copies. */
    juce::AudioBuffer<float> asBuffer() const noexcept
    {
        float* const channels[] = { left.data(), right.data() };
        return { channels, 2, getNumSamples() };
    }

    size_t size() const noexcept { return left.size(); }
    int getNumSamples() const noexcept { return (int) size(); }

    void copyFrom (std::span<const float> newLeft, std::span<const float> newRight) const noexcept
    {
        std::ranges::copy (newLeft, left.begin());
        std::ranges::copy (newRight, right.begin());
    }

    void copyFrom (const StereoBlock& source) const noexcept { copyFrom (source.left, source.right); }

    void clear() const noexcept
    {
        std::ranges::fill (left, 0.0f);
        std::ranges::fill (right, 0.0f);
    }

    std::span<float> left, right;
};
