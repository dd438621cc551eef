/*
 * Checks the artwork by its pixels: pictures and icons must not be empty, rows decoded on demand
 * must equal a complete decoding, and shrinking must average. The last test watches the lifetime
 * of the shared background through a weak pointer.
 */
#include "support/Snapshots.h"
#include "support/Test.h"
#include "widgets/Artwork.h"
#include "widgets/LazyPicture.h"

#include <BinaryData.h>

using namespace artwork;

namespace
{
// Compares with a cleared image of the same format and size, so blank means transparent for ARGB
// and black for RGB.
bool isBlank (const juce::Image& image)
{
    return test::countDifferentPixels (image, { image.getFormat(), image.getWidth(), image.getHeight(), true }) == 0;
}
} // namespace

TEST (Artwork, EveryPictureAndIconDrawsSomething)
{
    // Relies on vendor being the last Picture, as video is the last Icon below. An entry added
    // after them would not be drawn here.
    for (int picture = 0; picture <= (int) Picture::vendor; ++picture)
    {
        const auto image = getImage ((Picture) picture);
        // Only the top left corner is examined, so a picture needs something visible there.
        EXPECT_FALSE (isBlank (image.getClippedImage ({ 160, 160 }).createCopy())) << "picture " << picture;
    }

    for (int icon = 0; icon <= (int) Icon::video; ++icon)
    {
        juce::Image image (juce::Image::ARGB, 32, 32, true);
        juce::Graphics g (image);
        drawIcon (g, (Icon) icon, image.getBounds().toFloat(), juce::Colours::white);
        EXPECT_FALSE (isBlank (image)) << "icon " << icon;
    }
}

TEST (Artwork, RowsDecodedOnDemandEqualTheFrameworksDecodingOfTheFile)
{
    for (const juce::String name : std::span (BinaryData::namedResourceList, BinaryData::namedResourceListSize))
    {
        if (! name.endsWith ("_png"))
            continue;

        int size = 0;
        const auto* data = BinaryData::getNamedResource (name.toRawUTF8(), size);
        const auto expected = juce::ImageFileFormat::loadFrom (data, (size_t) size);
        const auto lazy = createLazyPicture ({ data, (size_t) size });
        ASSERT_EQ (lazy.getBounds(), expected.getBounds()) << name;

        // Out of order, and the second stretch overlaps the first.
        for (const auto top : { expected.getHeight() - 80, expected.getHeight() - 140, 0 })
        {
            // With a height of 400 these are rows 320 to 400, 260 to 340 and 0 to 80. The decoder
            // has to go back twice, and rows 320 to 340 are asked for again.
            const juce::Rectangle area (8, top, 64, 80);
            EXPECT_EQ (
                test::countDifferentPixels (lazy.getClippedImage (area).createCopy(), expected.getClippedImage (area)),
                0)
                << name;
        }
    }
}

TEST (Artwork, FineDetailIsAveragedRatherThanSampledWhenShrunk)
{
    juce::Image stripes (juce::Image::RGB, 64, 64, true), shrunk (juce::Image::RGB, 16, 16, true);

    // One column in four is white, so picking single columns would give 0 or 255, while the
    // average is about 63.
    for (int x = 0; x < 64; x += 4)
        stripes.clear ({ x, 0, 1, 64 }, juce::Colours::white);

    juce::Graphics g (shrunk);
    // Half the size by the transform and half by the target make a quarter: 64 columns fall on 16
    // pixels. Averaging for the target size alone would miss the transform's share.
    g.addTransform (juce::AffineTransform::scale (0.5f));
    drawSmoothly (g, stripes, { 32.0f, 32.0f });

    EXPECT_NEAR (shrunk.getPixelAt (8, 8).getRed(), 255 / 4, 3);
}

TEST (Artwork, TheBackgroundIsSharedWhileAnyoneHoldsIt)
{
    auto first = getSharedBackgroundImage(), second = getSharedBackgroundImage();
    EXPECT_EQ (first, second);
    EXPECT_EQ (first->getBounds(), juce::Rectangle (2200, 1400));

    const std::weak_ptr watcher = first;
    // With both owners gone the image must be freed, which fails if the sharing itself keeps a
    // strong pointer.
    first = second = nullptr;
    EXPECT_TRUE (watcher.expired());
}
