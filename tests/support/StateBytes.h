#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

/** A processor's state as a host sees it. */
namespace test
{
inline juce::MemoryBlock getState (juce::AudioProcessor& processor)
{
    juce::MemoryBlock state;
    processor.getStateInformation (state);
    return state;
}

inline void setState (juce::AudioProcessor& processor, const juce::MemoryBlock& state)
{
    processor.setStateInformation (state.getData(), (int) state.getSize());
}

/** Wraps any text, well-formed or not, as a state's XML is wrapped. */
inline juce::MemoryBlock toStateBytes (const juce::String& text)
{
    juce::MemoryOutputStream out;
    out.writeInt (0x21324356);
    out.writeInt ((int) text.getNumBytesAsUTF8());
    out.writeString (text);
    return out.getMemoryBlock();
}
} // namespace test
