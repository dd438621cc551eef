#pragma once

#include <juce_core/juce_core.h>

#include <optional>

/** One chunk of a WAV or AIFF file, as its header describes it. The file may end before the chunk does. */
struct Chunk
{
    static constexpr int idSize = 4, headerSize = 8;

    /** Leaves the stream at the chunk's body. AIFF's sizes are big-endian, WAV's are not. */
    static std::optional<Chunk> readHeader (juce::InputStream& in, juce::int64 position, bool isBigEndian = false)
    {
        char header[headerSize];

        if (! in.setPosition (position) || in.read (header, headerSize) != headerSize)
            return std::nullopt;

        const auto* size = header + idSize;
        return Chunk { juce::ByteOrder::littleEndianInt (header), position + headerSize,
                       isBigEndian ? juce::ByteOrder::bigEndianInt (size) : juce::ByteOrder::littleEndianInt (size) };
    }

    bool is (const char* name) const { return id == juce::ByteOrder::littleEndianInt (name); }

    juce::int64 getEnd() const { return start + size; }

    /** Where the next chunk begins. */
    juce::int64 getPaddedEnd() const { return getEnd() + size % 2; }

    juce::uint32 id;
    juce::int64 start, size; ///< Of the body.
};
