/*
 * Loads each input as a preset file, and puts the processor to the test only if the preset was
 * accepted.
 */
#include "ProcessorFuzzing.h"

std::vector<juce::MemoryBlock> createSeeds()
{
    std::vector<juce::MemoryBlock> seeds;

    for (const auto& text : createStateTexts())
        seeds.push_back (toBytes (text));

    return seeds;
}

void fuzz (std::span<const uint8_t> input)
{
    if (getProcessor().loadPresetFile (writeScratchFile ("preset.vzp", input).getFullPathName()))
        requireSoundProcessor();
}
