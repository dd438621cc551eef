/*
 * Finds a picture for an impulse response either among the JPEG files near it or inside the WAV
 * itself. Extraction decodes the embedded picture and writes it as a JPEG under one fixed name, by
 * which isExtractedPhoto() later recognises it.
 */
#include "processor/state/pictures/PhotoSearch.h"

#include "core/Paths.h"
#include "core/SafeWrite.h"
#include "processor/state/pictures/EmbeddedPicture.h"
#include "services/GlobalSettings.h"

namespace
{
constexpr auto extractedPhotoName = "VyrExtractedImage.jpg";

juce::File findAnyPhotoIn (const juce::File& folder)
{
    // An empty listing yields File(), which the callers take as no photo.
    return paths::listFiles (folder, "jpg;jpeg").getFirst();
}
} // namespace

juce::File findPhotoBeside (const juce::File& irFile)
{
    if (! irFile.existsAsFile())
        return {};

    // The responses of one room are usually numbered: "Hall A 2.wav" goes with "Hall A.jpg".
    const auto roomName = irFile.getFileNameWithoutExtension().upToLastOccurrenceOf (" ", false, false);
    const auto folder = irFile.getParentDirectory();

    // The "./" keeps a name that starts with "~" from being taken for an absolute path. A name
    // without a space is used whole: "Hall.wav" looks for "Hall.jpg".
    if (const auto named = folder.getChildFile ("./" + roomName + ".jpg"); named.existsAsFile())
        return named;

    if (const auto beside = findAnyPhotoIn (folder); beside != juce::File())
        return beside;

    return findAnyPhotoIn (folder.getChildFile ("Photos"));
}

juce::File extractPhoto (const juce::File& irFile)
{
    // A pipe or a device has no size, and opening it might never end.
    const auto wav = irFile.getSize() > 0 ? irFile.createInputStream() : nullptr;
    const auto image = wav != nullptr ? extractImageFromWav (*wav) : juce::Image();

    if (image.isNull())
        return {};

    const auto target = GlobalSettings::getTempFolder().getChildFile (extractedPhotoName);
    const auto writeJpeg = [&] (juce::OutputStream& out)
    { return juce::JPEGImageFormat().writeImageToStream (image, out); };
    return safewrite::stream (target, writeJpeg).wasOk() ? target : juce::File();
}

bool isExtractedPhoto (const juce::String& path)
{
    // Matches the name anywhere in the path, whatever the folder.
    return path.contains (extractedPhotoName);
}
