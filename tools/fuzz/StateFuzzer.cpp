/*
 * Loads arbitrary bytes as the processor's state, requires that it still passes the sound check,
 * and recalls a snapshot on top of whatever that state left behind.
 */
#include "ProcessorFuzzing.h"

#include "support/StateBytes.h"

std::vector<juce::MemoryBlock> createSeeds()
{
    std::vector<juce::MemoryBlock> seeds;

    for (const auto& text : createStateTexts())
        seeds.push_back (test::toStateBytes (text));

    getProcessor().settings.customSearchPaths[0].store (juce::SystemStats::getEnvironmentVariable ("HOME", {}));
    return seeds;
}

void fuzz (std::span<const uint8_t> input)
{
    getProcessor().setStateInformation (input.data(), (int) input.size());
    requireSoundProcessor();
    getProcessor().recallSnapshot (1);
}
