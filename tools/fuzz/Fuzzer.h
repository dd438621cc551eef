#pragma once

#include <juce_core/juce_core.h>

#include <span>
#include <vector>

// Each fuzzer defines the first two functions, and Main.cpp does the rest.

/** Sound inputs for the mutations to start from. */
std::vector<juce::MemoryBlock> createSeeds();

/** Hands one input to the reader, and checks what comes of it. */
void fuzz (std::span<const uint8_t> input);

/** Makes a finding of the present input unless the condition holds. */
void require (bool condition);

/** Puts the data into a file in the fuzzer's own folder. */
juce::File writeScratchFile (const juce::String& name, std::span<const uint8_t> data);

juce::String toText (std::span<const uint8_t> input);
juce::MemoryBlock toBytes (const juce::String& text);
