#pragma once

#include <juce_graphics/juce_graphics.h>

namespace test
{
/** A file of the given format with a picture that is 24 pixels high, red on the left and blue on the right. */
inline juce::MemoryBlock encodePicture (juce::ImageFileFormat&& format, int width = 32)
{
    juce::Image image (juce::Image::RGB, width, 24, false);
    image.clear (image.getBounds(), juce::Colours::blue);
    image.clear (image.getBounds().withWidth (width / 2), juce::Colours::red);

    juce::MemoryOutputStream out;
    format.writeImageToStream (image, out);
    return out.getMemoryBlock();
}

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
    out.writeRepeatedByte (0, body.getSize() % 2);
    return out.getMemoryBlock();
}

inline juce::MemoryBlock wavWith (std::initializer_list<juce::MemoryBlock> chunks)
{
    return riffChunk ("RIFF", join ({ bytes ("WAVE"), join (chunks) }));
}
} // namespace test
