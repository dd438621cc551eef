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

/** The envelopes of a stretch first, whose steps wait on each other, and then the gains, none of which waits on
    another.
*/
void Compressor::process (StereoBlock block, float makeUpGain) noexcept
{
    using namespace vortan::vectorised;

    constexpr size_t stretchLength = 64;
    const std::array channels { block.left.data(), block.right.data() };
    alignas (16) std::array<std::array<float, stretchLength>, 2> levels {}; // Read in whole groups of four.
    alignas (16) std::array<float, stretchLength> gains;

    for (size_t start = 0; start < block.size(); start += stretchLength)
    {
        const auto length = std::min (stretchLength, block.size() - start);

        // Left and right in the lanes of a vector, with the same sums as each alone, and no branch to mispredict.
        auto envelope = _mm_setr_ps (envelopes[0], envelopes[1], 0.0f, 0.0f);
        const auto attacks = _mm_set1_ps (attack), releases = _mm_set1_ps (release);
        const auto magnitude = _mm_castsi128_ps (_mm_set1_epi32 (0x7fffffff));

        for (size_t i = 0; i < length; ++i)
        {
            const auto level = _mm_and_ps (
                _mm_unpacklo_ps (_mm_load_ss (channels[0] + start + i), _mm_load_ss (channels[1] + start + i)),
                magnitude);
            const auto rises = _mm_cmpgt_ps (level, envelope);
            const auto retention = select (rises, attacks, releases);
            envelope = _mm_add_ps (level, _mm_mul_ps (retention, _mm_sub_ps (envelope, level)));
            _mm_store_ss (&levels[0][i], envelope);
            _mm_store_ss (&levels[1][i], _mm_shuffle_ps (envelope, envelope, 1));
        }

        envelopes = { _mm_cvtss_f32 (envelope), _mm_cvtss_f32 (_mm_shuffle_ps (envelope, envelope, 1)) };

        for (size_t channel = 0; channel < 2; ++channel)
        {
            const auto& stretchLevels = levels[channel];

            // Most of a quiet passage lies below the threshold. Where a stretch does not, each group of it is worked
            // out, as a choice at every group would often be mispredicted.
            if (std::all_of (stretchLevels.begin(), stretchLevels.begin() + (ptrdiff_t) length,
                             [this] (float level) { return ! (level >= threshold); }))
            {
                gains.fill (1.0f);
            }
            else
            {
                for (size_t i = 0; i < length; i += 4)
                {
                    const auto level = _mm_load_ps (stretchLevels.data() + i);
                    const auto above = _mm_cmpge_ps (level, _mm_set1_ps (threshold));
                    const auto reduction = exponential (_mm_mul_ps (
                        _mm_set1_ps (exponent), logarithm (_mm_mul_ps (level, _mm_set1_ps (thresholdInverse)))));
                    _mm_store_ps (gains.data() + i, select (above, reduction, _mm_set1_ps (1.0f)));
                }
            }

            for (size_t i = 0; i < length; ++i)
                channels[channel][start + i] = gains[i] * channels[channel][start + i] * makeUpGain;
        }
    }
}
