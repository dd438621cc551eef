#pragma once

#include "AudioLoad.h"

/** General-purpose convolvers to compare with. Both have no latency, and are ready when they are returned. */
namespace bench
{
/** zita-convolver in vector mode, synchronous, with partitions from the block size up to the largest given. */
BlockProcessor makeZitaConvolver (const juce::AudioBuffer<float>& ir, int blockSize, int largestPartition = 8192);

/** juce::dsp::Convolution with non-uniform partitions. */
BlockProcessor makeJuceConvolver (const juce::AudioBuffer<float>& ir, int blockSize);

/** Throws unless the processor answers an impulse with this response, so that only equal work is compared. */
void requireResponse (const BlockProcessor& process, const juce::AudioBuffer<float>& ir, int blockSize);
} // namespace bench
