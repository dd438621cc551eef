#pragma once

#include "support/RiffChunks.h"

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

inline juce::MemoryBlock fromBase64 (const char* text)
{
    juce::MemoryOutputStream out;
    juce::Base64::convertFromBase64 (out, text);
    return out.getMemoryBlock();
}

inline juce::MemoryBlock png (int width = 32)
{
    return encodePicture (juce::PNGImageFormat(), width);
}

inline juce::MemoryBlock jpeg (int width = 32)
{
    return encodePicture (juce::JPEGImageFormat(), width);
}

/** Files of several kinds, each red on the left and blue on the right. */
inline std::vector<juce::MemoryBlock> getSamplePictures()
{
    return { png(), jpeg(),
             // interlaced, with a palette of 2 bits
             fromBase64 ("iVBORw0KGgoAAAANSUhEUgAAAAsAAAAJAgMAAAHuDQ4oAAAABlBMVEX/AAAAAP9sof2OAAAAHklEQVQI12MQYBBg"
                         "AAEWBhEwZAwAIVYHFMQgGoKMAVDCBACGnepNAAAAAElFTkSuQmCC"),
             // 16 bits with alpha
             fromBase64 ("iVBORw0KGgoAAAANSUhEUgAAAAsAAAAJEAYAAAC09ApuAAAAJUlEQVQoz2P8/5+BgYEBQuIDjIzEqEIAJuKVkgZG"
                         "DR41mI4GAwBs7gYOyz8rmgAAAABJRU5ErkJggg=="),
             // progressive
             fromBase64 ("/9j/4AAQSkZJRgABAQAAAQABAAD/2wBDAA0JCgsKCA0LCgsODg0PEyAVExISEyccHhcgLikxMC4pLSwzOko+MzZG"
                         "NywtQFdBRkxOUlNSMj5aYVpQYEpRUk//2wBDAQ4ODhMREyYVFSZPNS01T09PT09PT09PT09PT09PT09PT09PT09P"
                         "T09PT09PT09PT09PT09PT09PT09PT09PT0//wgARCAAIACADASIAAhEBAxEB/8QAFgABAQEAAAAAAAAAAAAAAAAA"
                         "AAQF/8QAFQEBAQAAAAAAAAAAAAAAAAAABgT/2gAMAwEAAhADEAAAAc8RJIAxK//EABQQAQAAAAAAAAAAAAAAAAAA"
                         "ACD/2gAIAQEAAQUCH//EABQRAQAAAAAAAAAAAAAAAAAAABD/2gAIAQMBAT8BP//EABQRAQAAAAAAAAAAAAAAAAAA"
                         "ABD/2gAIAQIBAT8BP//EABQQAQAAAAAAAAAAAAAAAAAAACD/2gAIAQEABj8CH//EABQQAQAAAAAAAAAAAAAAAAAA"
                         "ACD/2gAIAQEAAT8hH//aAAwDAQACAAMAAAAQD+//xAAUEQEAAAAAAAAAAAAAAAAAAAAQ/9oACAEDAQE/ED//xAAU"
                         "EQEAAAAAAAAAAAAAAAAAAAAQ/9oACAECAQE/ED//xAAUEAEAAAAAAAAAAAAAAAAAAAAg/9oACAEBAAE/EB//2Q==") };
}
/** A PNG file of this size, all black, whose pixels are cut short by the given number of bytes. */
inline juce::MemoryBlock blankPng (juce::uint32 width, juce::uint32 height, int bytesMissing, char depth = 8)
{
    juce::MemoryOutputStream pixels;

    {
        juce::GZIPCompressorOutputStream packer (pixels);
        const std::vector<char> row (1 + 4 * width * (size_t) depth / 8);

        for (juce::uint32 y = 0; y < height; ++y)
            packer.write (row.data(), row.size());
    }

    const auto chunk = [] (const char* type, const juce::MemoryBlock& body)
    {
        juce::MemoryOutputStream out;
        out.writeIntBigEndian ((int) body.getSize());
        out << type << body;
        out.writeIntBigEndian (0); // JUCE's reader does not check the sums, and ours rewrites them
        return out.getMemoryBlock();
    };

    juce::MemoryOutputStream header;
    header.writeIntBigEndian ((int) width);
    header.writeIntBigEndian ((int) height);
    header << juce::MemoryBlock (&depth, 1) << test::bytes (std::string_view ("\x06\0\0\0", 4));

    return test::join ({ test::bytes ("\x89PNG\r\n\x1a\n"), chunk ("IHDR", header.getMemoryBlock()),
                         chunk ("IDAT", { pixels.getData(), pixels.getDataSize() - (size_t) bytesMissing }),
                         chunk ("IEND", {}) });
}
} // namespace test
