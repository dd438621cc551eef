/*
 * Tests the way from raw bytes to a usable photo: decoding PNG and JPEG data, finding a picture
 * among the chunks of a WAV file, and choosing a photo beside an impulse response. Most inputs are
 * built in memory from small pictures of known width, so the width of the result tells which
 * picture was found. A width of 0 means a null image, that is, none. The PhotoSearch tests work on
 * real files instead.
 */
#include "processor/state/pictures/EmbeddedPicture.h"
#include "processor/state/pictures/PhotoSearch.h"
#include "processor/state/pictures/PictureDecoding.h"
#include "services/GlobalSettings.h"
#include "support/Pictures.h"
#include "support/RiffChunks.h"
#include "support/Test.h"

using namespace test;

namespace
{
juce::Image decode (const juce::MemoryBlock& data)
{
    return decodePicture ({ static_cast<const uint8_t*> (data.getData()), data.getSize() });
}

TEST (PictureDecoding, ReadsEveryKindOfPngAndJpeg)
{
    for (const auto& picture : getSamplePictures())
    {
        // The bytes added at the end show that a picture need not fill the data it is read from.
        const auto image = decode (join ({ picture, bytes ("and what follows") }));
        ASSERT_TRUE (image.isValid());

        // Red is expected at the bottom left and blue at the bottom right, so lost lower rows,
        // swapped channels or a mirrored image would all fail. The margin of 200 leaves room for
        // JPEG's losses.
        const auto left = image.getPixelAt (0, image.getHeight() - 1);
        const auto right = image.getPixelAt (image.getWidth() - 1, image.getHeight() - 1);
        EXPECT_GT (left.getRed() - left.getBlue(), 200);
        EXPECT_GT (right.getBlue() - right.getRed(), 200);
    }
}

TEST (PictureDecoding, SurvivesDamageToAnyByte)
{
    for (const auto& picture : getSamplePictures())
    {
        for (size_t i = 0; i < picture.getSize(); ++i)
        {
            // One bit, two bits and the whole byte are flipped in turn. Nothing is asked of the
            // resulting image, only that decoding returns.
            for (const auto flippedBits : { 0x01, 0x12, 0xff })
            {
                auto damaged = picture;
                damaged[i] = (char) (damaged[i] ^ flippedBits);
                decode (damaged);
            }

            // Only cuts within the first third must give no image; for later ones nothing is
            // claimed. The first cut, at 0, is empty data.
            if (i < picture.getSize() / 3)
            {
                EXPECT_TRUE (decode ({ picture.getData(), i }).isNull()) << "cut at " << i;
            }
        }
    }
}

TEST (PictureDecoding, RefusesAbsurdDimensions)
{
    auto picture = jpeg();
    // Finds the baseline frame header. Its marker and length take two bytes each and the precision
    // one, so height and width start at offset 5; both become 0x3fff, or 16383.
    const auto frame = std::string_view (picture.begin(), picture.end()).find ("\xff\xc0");
    picture.copyFrom ("\x3f\xff\x3f\xff", (int) frame + 5, 4);
    EXPECT_TRUE (decode (picture).isNull());

    EXPECT_TRUE (decode (png (20'000)).isNull());
}

juce::MemoryBlock repeated (const juce::MemoryBlock& block, int times)
{
    juce::MemoryOutputStream out;

    for (int i = 0; i < times; ++i)
        out << block;

    return out.getMemoryBlock();
}
} // namespace

TEST (EmbeddedPicture, AHugeOrDamagedPictureCostsLittleTimeAndEndsTheSearch)
{
    // Each of these decodes for some time before it fails.
    const auto truncated = riffChunk ("pict", blankPng (4000, 4000, 64));
    const auto oversized = riffChunk ("pict", blankPng (6324, 6324, 64));

    // The picture after the damaged one is good, yet 0 is expected: a picture that fails to decode
    // ends the search. The last case shows that 2048 by 2048 is still accepted, while 4096 by 4096
    // at depth 16 is not.
    const struct
    {
        const char* what;
        juce::MemoryBlock wav;
        int width;
    } cases[] {
        { "32 damaged pictures", wavWith ({ repeated (truncated, 32) }), 0 },
        { "32 oversized ones", wavWith ({ repeated (oversized, 32) }), 0 },
        { "a huge picture", wavWith ({ riffChunk ("pict", blankPng (16384, 2441, 0)) }), 0 },
        { "a large deep one", wavWith ({ riffChunk ("pict", blankPng (4096, 4096, 0, 16)) }), 0 },
        { "a good one after a damaged one", wavWith ({ truncated, riffChunk ("pict", png (20)) }), 0 },
        { "a large one", wavWith ({ riffChunk ("pict", blankPng (2048, 2048, 0)) }), 2048 },
    };

    for (const auto& [what, wav, width] : cases)
    {
        // The stream reads the block without copying it, so the block must outlive it.
        juce::MemoryInputStream in (wav, false);
        const auto startMs = juce::Time::getMillisecondCounterHiRes();
        EXPECT_EQ (extractImageFromWav (in).getWidth(), width) << what;
        const auto elapsedMs = juce::Time::getMillisecondCounterHiRes() - startMs;
        EXPECT_LT (elapsedMs, 2000.0) << what;
    }
}

TEST (EmbeddedPicture, IsTheFirstUsableOneOutsideTheAudio)
{
    // A PNG signature with no header behind it. Unlike a damaged picture, it must be passed over
    // and the search go on.
    const auto falseStart = bytes ("\x89PNG\r\n\x1a\n-not a header-");
    // Three bytes of content: RIFF pads such a chunk to an even length, and a search that forgot
    // this would misread the next header.
    const auto odd = riffChunk ("odd ", bytes ("123"));
    const auto falseStarts = juce::String::repeatedString ("ffd8ff00", 16);
    juce::MemoryBlock manyFalseStarts;
    manyFalseStarts.loadFromHexString (falseStarts);

    // A camera's thumbnail has an end marker of its own, inside the photo's header.
    const auto thumbnail = jpeg (8), photo = jpeg (40);
    juce::MemoryOutputStream withThumbnail;
    withThumbnail << bytes ("\xff\xd8\xff\xe1");
    // The segment's length field counts its own two bytes as well as the thumbnail.
    withThumbnail.writeShortBigEndian ((short) (thumbnail.getSize() + 2));
    withThumbnail << thumbnail;
    // The photo's first two bytes, its start marker, are left out because one has been written
    // already.
    withThumbnail.write (photo.begin() + 2, photo.getSize() - 2);

    // Within one chunk a PNG wins even behind a JPEG, but between chunks the earlier one wins. The
    // size f8 ff ff ff is 4294967288 in little-endian order; adding the 8 bytes of the chunk
    // header gives 0 in 32 bits, so a search that wrapped round would stay where it is.
    const struct
    {
        const char* what;
        juce::MemoryBlock wav;
        int width;
    } cases[] {
        { "after an odd chunk", wavWith ({ odd, riffChunk ("pict", join ({ bytes ("x"), png (10) })) }), 10 },
        { "in file order", wavWith ({ riffChunk ("one ", jpeg (12)), riffChunk ("two ", png (14)) }), 12 },
        { "PNG before JPEG", wavWith ({ riffChunk ("both", join ({ jpeg (12), png (14) })) }), 14 },
        { "in a list", wavWith ({ riffChunk ("LIST", join ({ bytes ("INFO"), odd, riffChunk ("IPIC", jpeg (16)) })) }),
          16 },
        { "after a short list", wavWith ({ riffChunk ("LIST", bytes ("ab")), riffChunk ("pict", png (18)) }), 18 },
        { "after a false start", wavWith ({ riffChunk ("pict", join ({ falseStart, png (20) })) }), 20 },
        { "not the thumbnail", wavWith ({ riffChunk ("pict", withThumbnail.getMemoryBlock()) }), 40 },
        { "after a huge chunk", wavWith ({ riffChunk ("huge", { 33u << 20, true }), riffChunk ("pict", png (22)) }),
          22 },
        { "too many false starts", wavWith ({ riffChunk ("pict", join ({ manyFalseStarts, jpeg() })) }), 0 },
        { "in the audio", wavWith ({ riffChunk ("fmt ", png()), riffChunk ("data", jpeg()) }), 0 },
        { "a size beyond the file", wavWith ({ bytes ("pict\xf8\xff\xff\xff"), png() }), 0 },
        { "a size beyond the list",
          wavWith ({ riffChunk ("LIST", join ({ bytes ("INFOIPIC\xfc\xff\xff\xff"), png() })) }), 0 },
        { "not a WAV file", riffChunk ("RIFF", join ({ bytes ("AVI "), riffChunk ("pict", png()) })), 0 },
    };

    for (const auto& [what, wav, width] : cases)
    {
        juce::MemoryInputStream in (wav, false);
        EXPECT_EQ (extractImageFromWav (in).getWidth(), width) << what;
    }
}

TEST (PhotoSearch, ExtractsAnEmbeddedPictureAsJpeg)
{
    const auto wav = wavWith ({ riffChunk ("pict", png (30)) });
    ASSERT_TRUE (file ("hall.wav").replaceWithData (wav.getData(), wav.getSize()));

    const auto photo = extractPhoto (file ("hall.wav"));
    EXPECT_EQ (photo, GlobalSettings::getTempFolder().getChildFile ("VyrExtractedImage.jpg"));
    // Decoded as JPEG outright, which shows that the embedded PNG was converted and not just saved
    // under another extension.
    EXPECT_EQ (juce::JPEGImageFormat().decodeImage (*photo.createInputStream()).getWidth(), 30);
    EXPECT_EQ (loadPicture (photo).getWidth(), 30);

    EXPECT_EQ (extractPhoto (file ("missing.wav")), juce::File());
    // A device that never ends: loading has to give up instead of reading to the end.
    EXPECT_TRUE (loadPicture (juce::File ("/dev/zero")).isNull());
}

TEST (PhotoSearch, PrefersTheNamesakeThenTheFolderThenPhotos)
{
    const auto ir = file ("irs/Hall A 2.wav");
    // The first is a namesake although the WAV file's name ends in a further 2, and the mixed case
    // of the extensions must not matter.
    const std::array photos { file ("irs/Hall A.jpg"), file ("irs/Another.JPEG"), file ("irs/Photos/any.Jpg") };

    // These files are created empty, so the choice rests on names and places, not on content.
    for (const auto& f : { photos[0], photos[1], photos[2], file ("irs/A picture.png") })
        ASSERT_TRUE (f.create());

    // The photos are there already, but the impulse response is not, and without it nothing is
    // found.
    EXPECT_EQ (findPhotoBeside (ir), juce::File());
    ASSERT_TRUE (ir.create());

    for (const auto& photo : photos)
    {
        EXPECT_EQ (findPhotoBeside (ir), photo);
        // Removing each match uncovers the next in rank. In the end only the PNG is left, which is
        // not taken.
        photo.deleteFile();
    }

    EXPECT_EQ (findPhotoBeside (ir), juce::File());
}
