/*
 * Checks the picture panel in a window of 1100 by 700 pixels: its bounds after a click, the pixels
 * it paints, and how it deals with dropped files and its menu. The component writes the chosen
 * picture's path to the processor, where the tests read it back. Pictures to be painted are handed
 * to setImage() directly, so no image file is needed.
 */
#include "browser/PhotoComponent.h"
#include "processor/Vyrmoth2AudioProcessor.h"
#include "support/DialogAnswers.h"
#include "support/Snapshots.h"
#include "support/Test.h"
#include "support/UserInput.h"

namespace
{
using Bounds = juce::Rectangle<int>;

juce::Image createRedPicture (int width, int height)
{
    // The last argument leaves the pixels uninitialised, so the fill has to follow.
    juce::Image picture (juce::Image::RGB, width, height, false);
    picture.clear (picture.getBounds(), juce::Colours::red);
    return picture;
}

struct PhotoComponentTest : testing::Test
{
    PhotoComponentTest()
    {
        window.setSize (1100, 700);
        window.addAndMakeVisible (photo);
        dockAt ({ 12, 92, 411, 184 });
    }

    void dockAt (Bounds bounds)
    {
        photo.setSmallBounds (bounds);
        photo.dock();
    }

    Vyrmoth2AudioProcessor processor;
    juce::Component window;
    PhotoComponent photo { processor };
    test::User user { window };
};
} // namespace

TEST_F (PhotoComponentTest, AClickEnlargesItAndAnotherDocksIt)
{
    // The first picture is twice as wide as high: 250 by 125, centred at x = (1100 - 250) / 2 =
    // 425 and y = 287.5, cut to 287. The second would be only 2.5 pixels high at that width and
    // gets the docked height of 80. The third is limited by the window: 700 less 10 above and
    // below gives 680, and a quarter of that is 170.
    const std::tuple<Bounds, juce::Image, Bounds> cases[] {
        { { 5, 5, 100, 80 }, createRedPicture (200, 100), { 425, 287, 250, 125 } },
        { { 5, 5, 100, 80 }, createRedPicture (1000, 10), { 425, 310, 250, 80 } },
        { { 12, 92, 411, 184 }, createRedPicture (100, 400), { 465, 10, 170, 680 } }
    };

    for (const auto& [docked, picture, enlarged] : cases)
    {
        dockAt (docked);
        photo.setImage (picture, true);

        user.click (photo);
        EXPECT_EQ (photo.getBounds().toString(), enlarged.toString());

        user.click (photo);
        EXPECT_EQ (photo.getBounds().toString(), docked.toString());
    }
}

TEST_F (PhotoComponentTest, ABlurredCopyFillsTheSidesAndNoPictureShowsTheDefault)
{
    // The framework's rescaling leaves the last bit of the outermost pixels to chance.
    const auto drawInside = [this]
    { return test::snapshot (photo).getClippedImage (photo.getLocalBounds().reduced (1)); };
    const auto initial = drawInside();

    for (const auto makeBackground : { true, false })
    {
        photo.setImage (createRedPicture (50, 50), makeBackground);
        const auto shown = test::snapshot (photo);

        // The panel is 411 by 184, so a square picture covers only its middle. The first pixel
        // lies in the picture, the second at the left edge, which is red only with the background.
        EXPECT_GT (shown.getPixelAt (205, 90).getRed(), 250);
        EXPECT_EQ (shown.getPixelAt (1, 90).getRed() > 250, makeBackground);
    }

    photo.setImage ({}, true);
    EXPECT_EQ (test::countDifferentPixels (drawInside(), initial), 0);
}

TEST_F (PhotoComponentTest, TakesADroppedPictureAndMakesWayForAudio)
{
    struct Case
    {
        juce::StringArray files;
        juce::String photoFile;
        bool makesWay;
    };

    // The first file decides, and the case of its extension makes no difference. The picture in
    // second place is not taken, neither after a text file nor after audio.
    for (const auto& [files, photoFile, makesWay] : { Case { { "/a.JPG", "/b.wav" }, "/a.JPG", false },
                                                      { { "/a.txt", "/b.png" }, "", false },
                                                      { { "/a.FLAC", "/b.png" }, "", true } })
    {
        auto madeWay = false;
        // Set anew in each round, as it refers to a variable that ends with the round.
        photo.onAudioFileDrag = [&] { madeWay = true; };
        processor.photoFile.store ({});

        user.dropFiles (photo, files);
        EXPECT_EQ (processor.photoFile.load(), photoFile);
        EXPECT_EQ (madeWay, makesWay) << files[0];
    }
}

TEST_F (PhotoComponentTest, ItsMenuLoadsAndUnloadsAPicture)
{
    photo.onUnload = [this] { processor.photoFile.store ({}); };
    processor.photoFile.store ("/old/a.jpg");

    user.rightClick (photo);
    test::chooseMenuItem ({ "Load Image" });
    EXPECT_EQ (test::openDialog().fileQuery.start, juce::File::getSpecialLocation (juce::File::userHomeDirectory))
        << "as there is no folder /old";
    test::answerWithFile (juce::File ("/new/b.png"));
    EXPECT_EQ (processor.photoFile.load(), "/new/b.png");

    user.rightClick (photo);
    test::chooseMenuItem ({ "Unload Image" });
    // The component leaves the unloading to its callback. The path is empty because the lambda
    // above was called.
    EXPECT_EQ (processor.photoFile.load(), "");
    EXPECT_FALSE (photo.isEnlarged());
}
