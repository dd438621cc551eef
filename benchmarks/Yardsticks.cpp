/*
 * Wraps two library convolvers as BlockProcessors that replace a stereo block with its
 * convolution, and checks processors against a response. The returned closures hold their
 * convolver through a shared pointer, since std::function needs something copyable; copies
 * therefore share one convolver and its history.
 */
#include "Yardsticks.h"

#include "support/Signals.h"

#include <juce_dsp/juce_dsp.h>
#include <zita-convolver.h>

namespace bench
{
namespace
{
constexpr int juceHeadSize = 8192;
}

BlockProcessor makeZitaConvolver (const juce::AudioBuffer<float>& ir, int blockSize, int largestPartition)
{
    const auto quantum = (uint32_t) blockSize;
    // impdata_create takes a pointer to non-const samples, so it gets a copy.
    auto samples = ir;
    auto convolver = std::make_shared<Convproc>();

    convolver->set_options (Convproc::OPT_VECTOR_MODE);

    // The smallest partition equals the quantum, which is what avoids latency.
    if (convolver->configure (2, 2, (uint32_t) ir.getNumSamples(), quantum, quantum, (uint32_t) largestPartition, 0.0f)
        != 0)
        throw std::runtime_error ("zita-convolver refuses its configuration");

    // Left feeds left and right feeds right; there are no cross paths.
    for (const auto channel : { 0u, 1u })
        convolver->impdata_create (channel, channel, 1, samples.getWritePointer ((int) channel), 0, ir.getNumSamples());

    convolver->start_process (0, SCHED_OTHER);
    juce::Thread::sleep (500); // Its threads must be running before the first block, and it does not say when they are.

    return [convolver, blockSize] (juce::AudioBuffer<float>& block)
    {
        for (const auto channel : { 0u, 1u })
            std::copy_n (block.getReadPointer ((int) channel), blockSize, convolver->inpdata (channel));

        // Waits for the partitions that run on other threads, so that none is left out of the
        // output when they fall behind.
        convolver->process (true);

        for (const auto channel : { 0u, 1u })
            std::copy_n (convolver->outdata (channel), blockSize, block.getWritePointer ((int) channel));
    };
}

BlockProcessor makeJuceConvolver (const juce::AudioBuffer<float>& ir, int blockSize)
{
    using juce::dsp::Convolution;
    auto convolver = std::make_shared<Convolution> (Convolution::NonUniform { juceHeadSize });

    // Loaded before prepare, so that the response is in place when prepare returns.
    convolver->loadImpulseResponse (juce::AudioBuffer (ir), sampleRate, Convolution::Stereo::yes, Convolution::Trim::no,
                                    Convolution::Normalise::no);
    convolver->prepare ({ sampleRate, (juce::uint32) blockSize, 2 });

    return [convolver] (juce::AudioBuffer<float>& block)
    {
        juce::dsp::AudioBlock<float> audio (block);
        convolver->process (juce::dsp::ProcessContextReplacing (audio));
    };
}

void requireResponse (const BlockProcessor& process, const juce::AudioBuffer<float>& ir, int blockSize)
{
    // The spare block leaves room for the last one to run over: 48000 samples in blocks of 256
    // take 188 blocks, which end at 48128.
    auto audio = test::impulse (2, ir.getNumSamples() + blockSize);

    for (int position = 0; position < ir.getNumSamples(); position += blockSize)
    {
        // Refers to the samples in audio, so the answer replaces the impulse there.
        juce::AudioBuffer<float> block (audio.getArrayOfWritePointers(), 2, position, blockSize);
        process (block);
    }

    audio.setSize (2, ir.getNumSamples(), true);

    if (test::residualDecibels (audio, ir) > -80.0)
        throw std::runtime_error ("a convolver does not reproduce its response");
}
} // namespace bench
