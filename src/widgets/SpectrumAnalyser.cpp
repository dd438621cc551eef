/*
 * Averages two channels into a FIFO, hands each full block to the reader through nextBlockReady,
 * and keeps decaying peaks per bin. push() runs on one thread and advance() on the other; only the
 * flag's owner touches fftData.
 */
#include "widgets/SpectrumAnalyser.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr float decay = 0.707f;

/** -100 dB. Anything less is dropped, so that the spectrum comes to rest. */
constexpr float silence = 1.0e-5f;
} // namespace

void SpectrumAnalyser::push (std::span<const float> left, std::span<const float> right) noexcept
{
    for (size_t i = 0; i < left.size(); ++i)
    {
        fifo[fifoIndex] = (left[i] + right[i]) * 0.5f;

        if (++fifoIndex < fftSize)
            continue;

        fifoIndex = 0;

        if (! nextBlockReady.load (std::memory_order_acquire))
        {
            std::ranges::copy (fifo, fftData.begin());
            nextBlockReady.store (true, std::memory_order_release);
        }
    }
}

void SpectrumAnalyser::takeBlock()
{
    window.multiplyWithWindowingTable (fftData.data(), fftSize);
    fft.performFrequencyOnlyForwardTransform (fftData.data(), true);

    // Infinity would survive every decay, so it must not enter the peaks. NaN already fails the
    // comparison.
    for (size_t bin = 0; bin < numBins; ++bin)
        if (const auto level = fftData[bin] / fftSize; level >= silence && std::isfinite (level))
            levels[bin] = std::max (levels[bin], level);
}

bool SpectrumAnalyser::advance()
{
    if (nextBlockReady.load (std::memory_order_acquire))
    {
        takeBlock();
        nextBlockReady.store (false, std::memory_order_release);
    }

    // Read before the decay, so the call that drops the last level to zero still returns true.
    const auto hasLevel = std::ranges::any_of (levels, [] (float level) { return level > 0.0f; });

    for (auto& level : levels)
        level = level >= silence ? level * decay : 0.0f;

    return hasLevel;
}
