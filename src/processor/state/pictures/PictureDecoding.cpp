/*
 * Recognises a JPEG or PNG by its content and passes it to JUCE's loader only after findSoundJpeg
 * or rebuildPng has dealt with it. The file overload and the one with a fixed budget both end in
 * the overload that takes a deadline.
 */
#include "processor/state/pictures/PictureDecoding.h"

#include "processor/state/pictures/JpegCheck.h"
#include "processor/state/pictures/PngRebuild.h"

namespace
{
/** The signature and the header chunk's length and type. */
bool hasPngHeader (std::span<const uint8_t> data)
{
    // A header chunk's body is 13 bytes long, which a PNG stores as the big-endian length 0, 0, 0,
    // 13.
    constexpr std::array<uint8_t, 8> headerStart { 0, 0, 0, 13, 'I', 'H', 'D', 'R' };
    return pictureData::startsWith (data, pictureData::pngSignature)
           && pictureData::startsWith (data.subspan (pictureData::pngSignature.size()), headerStart);
}
} // namespace

DecodedPicture decodePicture (std::span<const uint8_t> data, double deadline)
{
    if (const auto jpeg = findSoundJpeg (data); ! jpeg.empty())
        return { juce::ImageFileFormat::loadFrom (jpeg.data(), jpeg.size()), true };

    if (! hasPngHeader (data))
        return {};

    // A damaged PNG comes back as an empty block, so the image is null while isPicture is still
    // true.
    const auto png = rebuildPng (data, deadline);
    return { juce::ImageFileFormat::loadFrom (png.getData(), png.getSize()), true };
}

juce::Image decodePicture (std::span<const uint8_t> data)
{
    constexpr double budgetMs = 1000.0;
    return decodePicture (data, juce::Time::getMillisecondCounterHiRes() + budgetMs).image;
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
