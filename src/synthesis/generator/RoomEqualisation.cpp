/*
 * Colours a buffer in place by convolving it, block by block, with a room response that is built
 * into the binary.
 */
#include "synthesis/generator/RoomEqualisation.h"

#include <BinaryData.h>
#include <juce_dsp/juce_dsp.h>

void applyRoomEqualisation (const RoomEqualisation& room, juce::AudioBuffer<float>& buffer, double sampleRate,
                            const StopCheck& shouldStop)
{
    using Convolution = juce::dsp::Convolution;
    // A size of 0 tells JUCE to use the whole response.
    constexpr size_t blockSize = 2048, wholeResponse = 0;

    auto fileSize = 0;
    const auto* file = BinaryData::getNamedResource (room.resourceName, fileSize);

    // Loading is asynchronous, but a response that is loaded before prepare() is in place when that returns.
    Convolution convolution;
    // The response is neither trimmed nor normalised, so its own delay and level carry over to the
    // result.
    convolution.loadImpulseResponse (file, static_cast<size_t> (fileSize), Convolution::Stereo::yes,
                                     Convolution::Trim::no, wholeResponse, Convolution::Normalise::no);
    convolution.prepare ({ sampleRate, blockSize, static_cast<juce::uint32> (buffer.getNumChannels()) });

    const juce::dsp::AudioBlock<float> whole (buffer);

    // The last block may be shorter: 5000 samples run as 2048, 2048 and 904. The convolution keeps
    // its state between blocks, so their borders leave no seams.
    for (size_t start = 0; start < whole.getNumSamples() && ! shouldStop(); start += blockSize)
    {
        auto block = whole.getSubBlock (start, std::min (blockSize, whole.getNumSamples() - start));
        convolution.process (juce::dsp::ProcessContextReplacing<float> (block));
    }
}
