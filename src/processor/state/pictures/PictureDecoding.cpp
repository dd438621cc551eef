#include "processor/state/pictures/PictureDecoding.h"

#include "processor/state/pictures/JpegCheck.h"
#include "processor/state/pictures/PngRebuild.h"

juce::Image decodePicture (std::span<const uint8_t> data)
{
    if (const auto jpeg = findSoundJpeg (data); ! jpeg.empty())
        return juce::ImageFileFormat::loadFrom (jpeg.data(), jpeg.size());

    const auto png = rebuildPng (data);
    return juce::ImageFileFormat::loadFrom (png.getData(), png.getSize());
}

juce::Image loadPicture (const juce::File& file)
{
    constexpr juce::int64 maxFileSize = 128 << 20;
    juce::MemoryBlock data;

    // A pipe or a device has no size, and reading it might never end.
    if (const auto size = file.getSize(); size == 0 || size > maxFileSize || ! file.loadFileAsData (data))
        return {};

    return decodePicture ({ static_cast<const uint8_t*> (data.getData()), data.getSize() });
}
