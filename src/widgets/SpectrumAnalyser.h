#pragma once

#include <juce_dsp/juce_dsp.h>

#include <array>
#include <atomic>
#include <span>

/** Turns the samples that one thread pushes into a peak-held spectrum that another thread reads. Takes no lock. */
class SpectrumAnalyser
{
public:
    static constexpr int fftOrder = 12;
    static constexpr size_t fftSize = 1 << fftOrder;
    static constexpr size_t numBins = fftSize / 2;

    /** Audio thread. Analyses the mean of the two channels, and drops a block while the last one is still waiting. */
    void push (std::span<const float> left, std::span<const float> right) noexcept;

    /** Reader's thread. Takes in a waiting block, then lets every level fall by 3 dB.
        Returns false if the spectrum was silent and still is.
    */
    bool advance();

    /** Reader's thread. A full-scale sine at a bin's centre comes in at 0.5. */
    const std::array<float, numBins>& getLevels() const noexcept { return levels; }

private:
    void takeBlock();

    std::array<float, fftSize> fifo {};
    size_t fifoIndex = 0;

    // The block belongs to the audio thread while the flag is down, and to the reader while it is up.
    std::array<float, 2 * fftSize> fftData {};
    std::atomic<bool> nextBlockReady { false };

    std::array<float, numBins> levels {};
    const juce::dsp::FFT fft { fftOrder };
    juce::dsp::WindowingFunction<float> window { fftSize, juce::dsp::WindowingFunction<float>::hann };
};
