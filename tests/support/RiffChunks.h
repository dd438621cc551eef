/*
 * Builds WAV data in memory from nested blocks: text becomes bytes, bytes are wrapped as chunks,
 * and wavWith wraps the joined chunks once more.
 */
#pragma once

#include <juce_core/juce_core.h>

#include <string_view>

/** For putting WAV files together byte by byte. */
namespace test
{
inline juce::MemoryBlock join (std::initializer_list<juce::MemoryBlock> parts)
{
    juce::MemoryOutputStream out;

    for (const auto& part : parts)
        out << part;

    return out.getMemoryBlock();
}

inline juce::MemoryBlock bytes (std::string_view text)
{
    return { text.data(), text.size() };
}

inline juce::MemoryBlock riffChunk (const char* id, const juce::MemoryBlock& body)
{
    juce::MemoryOutputStream out;
    out << id;
    out.writeInt ((int) body.getSize());
    out << body;
    // The size field counts the body alone, not this padding: a body of 3 bytes states 3 and takes
    // 4.
    out.writeRepeatedByte (0, body.getSize() % 2);
    return out.getMemoryBlock();
}

inline juce::MemoryBlock wavWith (std::initializer_list<juce::MemoryBlock> chunks)
{
    return riffChunk ("RIFF", join ({ bytes ("WAVE"), join (chunks) }));
}

/** Puts a chunk at the end of a WAV file. */
inline bool appendToWav (const juce::File& wav, const juce::MemoryBlock& chunk)
{
    juce::MemoryBlock data;

    if (! wav.loadFileAsData (data))
        return false;

    data.append (chunk.getData(), chunk.getSize());
    // The RIFF size leaves out the 8 bytes of its own id and size field: 56 bytes in all give 48,
    // stored at offset 4.
    const auto riffSize = juce::ByteOrder::swapIfBigEndian ((juce::uint32) data.getSize() - 8);
    data.copyFrom (&riffSize, 4, sizeof (riffSize));
    return wav.replaceWithData (data.getData(), data.getSize());
}
} // namespace test
