/*
 * Plays audio through the processor as a host would, block by block, and reaches its parameters by
 * name. Construction prepares the processor. Both load and measureWetResponse go through settle,
 * which keeps the audio running while it waits for the slots.
 */
#include "support/Rig.h"

#include "support/Test.h"

namespace test
{
Rig::Rig (double rate, int maximumBlockSize) : sampleRate (rate), blockSize (maximumBlockSize)
{
    prepare();
}

vortan::VortanParameter& Rig::parameter (const juce::String& name) const
{
    if (auto* found = processor.parameters.find (name))
        return *found;

    throw std::invalid_argument ("No parameter is called " + name.toStdString());
}

void Rig::set (const juce::String& name, float normalised) const
{
    parameter (name).setValueNotifyingHost (normalised);
}

void Rig::setText (const juce::String& name, const juce::String& text) const
{
    set (name, parameter (name).getValueForText (text));
}

void Rig::prepare()
{
    processor.setRateAndBufferSizeDetails (sampleRate, blockSize);
    processor.prepareToPlay (sampleRate, blockSize);
}

Audio Rig::process (Audio audio)
{
    juce::MidiBuffer midi;

    for (int start = 0; start < audio.getNumSamples(); start += blockSize)
    {
        // This buffer refers to the samples of `audio`, so the output lands there in place. The
        // last block may be short: 600 samples in blocks of 256 play as 256, 256 and 88.
        Audio block (audio.getArrayOfWritePointers(), audio.getNumChannels(), start,
                     std::min (blockSize, audio.getNumSamples() - start));
        processor.processBlock (block, midi);
    }

    return audio;
}

void Rig::settle()
{
    const auto playSilence = [this] (double seconds) { process (silence (2, (int) (seconds * sampleRate))); };

    const auto isSettled = [this] (int slot)
    {
        // A slot counts as settled at once if either switch reads false; otherwise its load must
        // be idle and its engine settled.
        const auto takesSteps = processor.parameters.bypass->get() && processor.parameters.slots[slot].irBypass->get();
        return ! takesSteps
               || (processor.slotLoadState[slot] == SlotLoadState::idle && processor.engines[slot].isSettled());
    };

    EXPECT_TRUE (waitUntil (
        [&]
        {
            playSilence (0.02);
            // Asking slot 0 again catches a change in it during the look at slot 1.
            return isSettled (0) && isSettled (1) && isSettled (0);
        }));

    playSilence (0.15);
}

juce::File Rig::load (int slot, const Audio& response)
{
    const auto written = writeAudio ("responses/" + juce::Uuid().toString() + ".wav", response, sampleRate);
    processor.setIRFile (slot, written.getFullPathName());
    settle();
    return written;
}

Audio Rig::measureWetResponse (int numSamples)
{
    settle();
    auto output = process (impulse (2, numSamples));

    // The impulse is 1 at sample 0, so the dry signal there equals the dry gain.
    for (int channel = 0; channel < 2; ++channel)
        output.addSample (channel, 0, -processor.parameters.dry->get());

    return output;
}
} // namespace test
