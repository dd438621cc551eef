/*
 * Draws components into images, stores them as PNG files on request, and compares images pixel by
 * pixel.
 */
#include "support/Snapshots.h"

#include <gtest/gtest.h>

namespace test
{
juce::Image snapshot (juce::Component& component, float scale)
{
    return component.createComponentSnapshot (component.getLocalBounds(), true, scale);
}

void savePicture (const juce::Image& image, const juce::String& name)
{
    const auto folder = juce::SystemStats::getEnvironmentVariable ("VYRMOTH_SNAPSHOTS", {});

    if (folder.isNotEmpty())
    {
        // A relative folder is taken from the working directory, while an absolute one is used as
        // it is.
        const auto file = juce::File::getCurrentWorkingDirectory().getChildFile (folder).getChildFile (name + ".png");
        juce::MemoryOutputStream png;

        // The PNG is encoded in memory first, so a failed encoding touches no file; create() also
        // makes missing parent folders.
        EXPECT_TRUE (juce::PNGImageFormat().writeImageToStream (image, png) && file.create().wasOk()
                     && file.replaceWithData (png.getData(), png.getDataSize()));
    }
}

juce::Image saveSnapshot (juce::Component& component, const juce::String& name, float scale)
{
    const auto image = snapshot (component, scale);
    savePicture (image, name);
    return image;
}

int countDifferentPixels (const juce::Image& a, const juce::Image& b)
{
    EXPECT_TRUE (a.getBounds() == b.getBounds());
    int count = 0;

    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            count += a.getPixelAt (x, y) != b.getPixelAt (x, y) ? 1 : 0;

    return count;
}
} // namespace test
