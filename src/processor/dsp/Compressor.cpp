#include "processor/dsp/Compressor.h"

#include "core/VectorMath.h"

#include <numbers>

void Compressor::prepare (double newSampleRate) noexcept
{
    sampleRate = newSampleRate;
    setAttack (attackMs);
    setRelease (releaseMs);
    reset();
}

void Compressor::setThreshold (float decibels) noexcept
{
    threshold = juce::Decibels::decibelsToGain (decibels, -200.0f);
    thresholdInverse = 1.0f / threshold;
}

void Compressor::setRatio (float newRatio) noexcept
{
    exponent = 1.0f / newRatio - 1.0f;
}

void Compressor::setAttack (float milliseconds) noexcept
{
    attackMs = milliseconds;
    attack = getRetention (milliseconds);
}

void Compressor::setRelease (float milliseconds) noexcept
{
    releaseMs = milliseconds;
    release = getRetention (milliseconds);
}

float Compressor::getRetention (float milliseconds) const noexcept
{
    const auto exponentPerMs = -2.0 * std::numbers::pi * 1000.0 / sampleRate;
    return milliseconds < 1.0e-3f ? 0.0f : (float) std::exp (exponentPerMs / milliseconds);
}

void Compressor::process (StereoBlock block, float makeUpGain) noexcept
{
    compress (block.left, envelopes[0], makeUpGain);
    compress (block.right, envelopes[1], makeUpGain);
}

void Compressor::compress (std::span<float> samples, float& envelope, float makeUpGain) const noexcept
{
    using namespace vortan::vectorised;

    constexpr size_t stretchLength = 64;
    alignas (16) std::array<float, stretchLength> levels {}, gains; // The levels are read in whole groups of four.

    for (size_t start = 0; start < samples.size(); start += stretchLength)
    {
        const auto stretch = samples.subspan (start, std::min (stretchLength, samples.size() - start));

        for (size_t i = 0; i < stretch.size(); ++i)
        {
            const auto level = std::abs (stretch[i]);
            envelope = level + (level > envelope ? attack : release) * (envelope - level);
            levels[i] = envelope;
        }

        for (size_t i = 0; i < stretch.size(); i += 4)
        {
            const auto level = _mm_load_ps (levels.data() + i);
            const auto above = _mm_cmpge_ps (level, _mm_set1_ps (threshold));
            const auto reduction = exponential (
                _mm_mul_ps (_mm_set1_ps (exponent), logarithm (_mm_mul_ps (level, _mm_set1_ps (thresholdInverse)))));
            _mm_store_ps (gains.data() + i,
                          _mm_or_ps (_mm_and_ps (above, reduction), _mm_andnot_ps (above, _mm_set1_ps (1.0f))));
        }

        for (size_t i = 0; i < stretch.size(); ++i)
            stretch[i] = gains[i] * stretch[i] * makeUpGain;
    }
}
