/*
 * Checks the room simulation against physics worked out by hand: image sources for the early
 * reflections, a delay network for the late ones, and the split into octave bands. Tests derive
 * arrival times from mirrored positions and a speed of sound of 343 m/s, then look for energy at
 * those samples. Rooms are centred on the origin, so the walls stand at plus and minus half the
 * size. A response begins with the direct sound, so its travel time is subtracted from the others.
 */
#include "support/Signals.h"
#include "support/Test.h"
#include "synthesis/room/ImageSources.h"
#include "synthesis/room/LateReverberator.h"
#include "synthesis/room/RoomRendering.h"
#include "synthesis/room/RoomTree.h"

#include <set>

namespace
{
constexpr int concrete = 0, thickCarpet = 6;

test::Audio render (const RoomParameters& room)
{
    return renderRoom (room, [] { return false; }).value();
}

RoomParameters defaultRoom()
{
    return readRoomParameters (createDefaultRoomParameters());
}

/** Mono, with the direct sound and one reflection from each wall. */
RoomParameters firstOrderRoom()
{
    auto room = defaultRoom();
    room.reflectionDepth = 1;
    room.lateReflections = room.spatialMode = false;
    return room;
}

/** The seconds in which the octave round 500 Hz falls by 60 dB, from the slope of the energy still to come. */
double measureDecayTime (const RoomParameters& room)
{
    auto rendered = render (room);
    const std::span response (rendered.getWritePointer (0), size_t (rendered.getNumSamples()));

    // One pass lets much of the neighbouring octaves through; three make the slope that of this
    // band.
    for (int pass = 0; pass < 3; ++pass)
        BandSplitter (room.sampleRate).processBand (response, 3);

    std::vector<double> remaining (response.size() + 1);

    // Summed from the end backwards, the energy never rises with time, so counting the samples
    // above a share gives the moment at which it is crossed.
    for (auto i = response.size(); i-- > 0;)
        remaining[i] = remaining[i + 1] + juce::square (double (response[i]));

    const auto timeOf = [&] (double share)
    { return double (std::ranges::count_if (remaining, [&] (double e) { return e > share * remaining[0]; })); };

    // From 30 % to 0.3 % of the energy is a fall of 20 dB, so three times that span gives 60 dB.
    // The start and the cut-off end of the response are left out.
    return 3.0 * (timeOf (0.003) - timeOf (0.3)) / room.sampleRate;
}
} // namespace

TEST (ImageSources, FillTheBoxOfEachDepthOnceAndInOrder)
{
    // Up to depth 2 the images are those whose offsets sum to the depth at most, such as 1 + 6 =
    // 7. From 3 on they fill a box whose half-widths sum to the depth: 10 splits into 3, 3 and 4,
    // giving 7 × 7 × 9 = 441. A negative depth counts as zero.
    const std::pair<int, size_t> sizes[] { { -3, 1 }, { 0, 1 },  { 1, 7 },   { 2, 25 },   { 3, 27 },
                                           { 4, 45 }, { 5, 75 }, { 8, 245 }, { 10, 441 }, { 50, 40425 } };

    for (const auto& [depth, size] : sizes)
    {
        SCOPED_TRACE (depth);
        const auto images = enumerateImageSources (depth);
        std::set<std::array<int, 3>> offsets;

        for (const auto& image : images)
            offsets.insert (image.offset);

        ASSERT_EQ (images.size(), size);
        EXPECT_EQ (offsets.size(), size);
        EXPECT_EQ (images.front().order, 0);
        EXPECT_EQ (images.back().order, std::max (0, depth));
        EXPECT_TRUE (std::ranges::is_sorted (images, {}, &ImageSourceEntry::order));
    }

    EXPECT_EQ (enumerateImageSources (4).back().offset, (std::array { 1, 1, 2 }));
    EXPECT_EQ (enumerateImageSources (5).back().offset, (std::array { 1, 2, 2 }));
    // The hits on an axis alternate between its two walls, and the positive end comes first in the
    // result. An offset of 3 gives 2 and 1, -5 gives 2 and 3, and 2 gives 1 and 1.
    EXPECT_EQ (countWallHits ({ 10, { 3, -5, 2 } }), (std::array { 2, 1, 2, 3, 1, 1 }));
}

TEST (RoomAcoustics, FirstReflectionsArriveWhenTheGeometrySays)
{
    for (const auto sampleRate : { 44100.0, 96000.0 })
    {
        auto room = firstOrderRoom();
        room.sampleRate = sampleRate;

        const auto delayFrom = [&] (RoomVector from)
        {
            const auto& to = room.listener;
            return int (std::hypot (from[0] - to[0], from[1] - to[1], from[2] - to[2]) * sampleRate / 343.0);
        };

        // The file begins with the direct sound.
        std::set<int> arrivals { 0 };

        for (size_t wall = 0; wall < numRoomWalls; ++wall)
        {
            auto mirrored = room.source;
            // A wall at size / 2 mirrors x to size - x, and one at -size / 2 mirrors it to -size -
            // x.
            mirrored[wall / 2] = (wall % 2 == 0 ? 1.0f : -1.0f) * room.size[wall / 2] - mirrored[wall / 2];
            arrivals.insert (delayFrom (mirrored) - delayFrom (room.source));
        }

        const auto response = render (room);

        for (int i = 1; i < response.getNumSamples(); ++i)
        {
            const auto step = response.getSample (0, i) - response.getSample (0, i - 1);
            // Counts from the latest arrival at or before this sample. There is always one, since
            // the set begins with 0.
            const auto sinceArrival = i - *std::prev (arrivals.upper_bound (i));

            ASSERT_TRUE (sinceArrival > 0 || std::abs (step) > 0.01f) << "No pulse starts at " << i;
            ASSERT_TRUE (sinceArrival < 64 || response.getSample (0, i) == 0.0f) << "No silence at " << i;
        }

        EXPECT_LT (response.getSample (0, *std::next (arrivals.begin())), 0.0f) << "One reflection inverts";

        if (sampleRate == 44100.0)
        {
            EXPECT_TRUE (std::ranges::includes (arrivals, std::array { 767, 805, 923, 936, 945 }));
        }
    }
}

TEST (RoomAcoustics, EachWallsMaterialChangesOnlyItsOwnReflection)
{
    // The two stand near the walls at the positive ends, so that all six paths differ by more than a pulse.
    auto room = firstOrderRoom();
    room.size = { 10.0f, 16.0f, 24.0f };
    room.source = { 3.5f, 5.0f, 7.0f };
    room.listener = { 3.5f, 5.0f, 8.0f };
    room.wallMaterials.fill (concrete);

    const auto hard = render (room);
    // Along its axis a reflected path is the sum of both distances to the wall: for the right wall
    // at 12 m, 5 + 4 = 9. For the walls of the other axes the two stand 1 m apart in z, hence the
    // 1.0 in each hypot.
    const std::array<double, numRoomWalls> pathMetres {
        std::hypot (3.0, 1.0), std::hypot (17.0, 1.0), std::hypot (6.0, 1.0), std::hypot (26.0, 1.0), 9.0, 39.0
    };

    for (size_t softWall = 0; softWall < numRoomWalls; ++softWall)
    {
        auto changed = room;
        changed.wallMaterials[softWall] = thickCarpet;
        const auto soft = render (changed);

        for (size_t wall = 0; wall < numRoomWalls; ++wall)
        {
            // Less the direct path of 1 m, the 9 m path arrives after 8 × 44100 / 343 = 1028
            // samples. Starting two samples early leaves room for rounding.
            const auto start = int ((pathMetres[wall] - 1.0) * 44100.0 / 343.0) - 2;
            const auto ratio = soft.getMagnitude (0, start, 8) / hard.getMagnitude (0, start, 8);

            EXPECT_NEAR (ratio, wall == softWall ? 0.15f : 1.0f, wall == softWall ? 0.1f : 1.0e-5f) << softWall;
        }
    }
}

TEST (RoomAcoustics, TheDirectSoundIsPannedAcrossTheSideWallsAndNeverInverted)
{
    struct Case
    {
        RoomVector source;
        float left, right;
    };

    // The right wall stands at the positive end of z, the ceiling at that of y. A cardioid takes in half of a sound
    // from its side.
    const auto diagonal = (1.0f - std::sqrt (0.5f)) / (1.0f + std::sqrt (0.5f));

    // At 45 degrees the cardioids give (1 ± 0.707) / 2, and scaling the louder one to 1 leaves
    // 0.172 for the other. From straight ahead both take half, so both end at 1.
    for (const auto& [source, left, right] :
         { Case { { 0, 0, 3 }, 0, 1 }, Case { { 0, 0, -3 }, 1, 0 }, Case { { 0, 3, 0 }, 1, 1 },
           Case { { 0, -3, 0 }, 1, 1 }, Case { { 3, 0, 0 }, 1, 1 }, Case { { 2, 0, 2 }, diagonal, 1 },
           Case { { 0, 0, 0 }, 1, 1 } })
    {
        SCOPED_TRACE (testing::Message() << source[0] << ", " << source[1] << ", " << source[2]);
        const auto response = render ({ .source = source, .size = { 10, 10, 10 }, .spatialMode = true });

        ASSERT_EQ (response.getNumChannels(), 2);
        ASSERT_EQ (response.getNumSamples(), 3);
        EXPECT_NEAR (response.getSample (0, 0), left, 1.0e-6f);
        EXPECT_NEAR (response.getSample (1, 0), right, 1.0e-6f);
        // The pulse ends two samples after its start, at the same height but inverted.
        EXPECT_NEAR (response.getSample (0, 2), -left, 1.0e-6f);
    }
}

TEST (RoomAcoustics, AReflectionComesFromTheSideOfItsWall)
{
    // Close to the right wall, whose reflection comes long before the left wall's.
    auto room = firstOrderRoom();
    room.size = { 10.0f, 10.0f, 24.0f };
    room.source = { 3.0f, 0.0f, 0.0f };
    room.listener = { -3.0f, 0.0f, 9.0f };
    room.spatialMode = true;

    const auto response = render (room);
    // The right wall is at z = 12, so its reflection travels 12 + 3 = 15 m along z, and that of
    // the left wall 12 + 21 = 33 m. The 6 m are the distance along x.
    const auto [fromRight, fromLeft] = std::pair (std::hypot (6.0, 15.0), std::hypot (6.0, 33.0));
    const auto energyAt = [&] (int channel, double metres)
    {
        const auto start = int ((metres - std::hypot (6.0, 9.0)) * room.sampleRate / 343.0);
        return response.getRMSLevel (channel, start, 64);
    };

    EXPECT_GT (energyAt (1, fromRight), 3.0f * energyAt (0, fromRight));
    EXPECT_GT (energyAt (0, fromLeft), 3.0f * energyAt (1, fromLeft));
}

TEST (RoomAcoustics, SwappingSourceAndListenerChangesNothingInMono)
{
    auto room = defaultRoom();
    room.spatialMode = false;

    auto swapped = room;
    std::swap (swapped.source, swapped.listener);

    // A path keeps its length and its walls when run backwards. In stereo the direction at the
    // listener would matter as well, so this is tested in mono.
    EXPECT_LT (test::residualDecibels (render (swapped), render (room)), -60.0);
}

TEST (RoomAcoustics, TheDefaultRoomIsNormalisedTrimmedAndAlwaysTheSame)
{
    const auto response = render (defaultRoom());

    EXPECT_EQ (response.getNumChannels(), 2);
    EXPECT_NEAR (response.getNumSamples(), 46750, 100);
    EXPECT_FLOAT_EQ (response.getMagnitude (0, response.getNumSamples()), 1.0f);
    // At both ends at least one channel must reach 0.0001, 80 dB below the peak, so that no
    // silence is left around the response.
    EXPECT_GE (response.getMagnitude (0, 1), 0.0001f);
    EXPECT_GE (response.getMagnitude (response.getNumSamples() - 1, 1), 0.0001f);
    EXPECT_TRUE (test::isIdentical (response, render (defaultRoom())));
}

TEST (RoomAcoustics, HarderWallsRingLongerAndAsLongAsSabineSays)
{
    auto room = defaultRoom();
    room.size = { 8.0f, 8.0f, 8.0f };
    room.wallMaterials.fill (concrete);
    // A cube of 8 m has 512 m³ and 384 m² of wall, so Sabine's formula gives 82.4 / 11.52, about
    // 7.2 s, for concrete.
    const auto hard = measureDecayTime (room);

    room.wallMaterials.fill (thickCarpet);
    const auto soft = measureDecayTime (room);

    // Concrete absorbs 3 % of this octave and of its neighbours.
    EXPECT_NEAR (hard, 0.161 * 512.0 / (384.0 * 0.03), 0.4);
    EXPECT_LT (soft, hard / 3.0);
}

TEST (RoomAcoustics, TheAirNeverGivesBackWhatItTook)
{
    // Beyond 62 m nothing of the top band is left, and far beyond it nothing of the next.
    RoomParameters room { .source = { 1, 2, 3 }, .size = { 50, 50, 50 }, .reflectionDepth = 20 };
    const auto response = render (room);
    // Starts 300 m of travel after the direct sound, at sample 38571, where what arrives has gone
    // far beyond those distances.
    const auto distant = test::channelOf (response, 0).subspan (size_t (300.0 * 44100.0 / 343.0));

    const auto bandEnergy = [&] (double lowest)
    {
        auto sum = 0.0;

        for (int step = 0; step < 20; ++step)
            sum += juce::square (test::gainAt (distant, lowest + 37.0 * step, 44100.0));

        return sum;
    };

    // A loss carried on past nothing would turn negative and grow with distance, and the top band
    // would come back loud.
    EXPECT_LT (bandEnergy (11000.0), bandEnergy (1500.0) / 10.0);
}

TEST (RoomAcoustics, ExtremeRoomsGiveFiniteNormalisedResponses)
{
    // The first room is tiny but 50 reflections deep. In the second, source and listener share a
    // corner, so their distance is zero, and in the third the source is 8 mm from the centre. A
    // gain that depends on distance must stay finite in all three.
    const RoomParameters rooms[] {
        { .size = { 1, 1, 1 }, .wallMaterials = { 8, 8, 8, 8, 8, 8 }, .reflectionDepth = 50, .sampleRate = 22050.0 },
        { .listener = { 0.5f, 0.5f, 25 }, .source = { 0.5f, 0.5f, 25 }, .size = { 1, 1, 50 }, .reflectionDepth = 9 },
        { .source = { 0.008f, 0, 0 }, .size = { 1, 2, 1 }, .reflectionDepth = 0, .sampleRate = 192000.0 },
    };

    for (auto room : rooms)
    {
        room.lateReflections = room.spatialMode = true;
        const auto response = render (room);

        EXPECT_TRUE (test::isFinite (response));
        EXPECT_FLOAT_EQ (response.getMagnitude (0, response.getNumSamples()), 1.0f);
    }
}

TEST (LateReverberator, EqualsTheNetworkWorkedOutSampleBySample)
{
    constexpr int length = 20000; // Not a whole number of blocks, and over twice round the delay lines.
    constexpr double sampleRate = 48000.0;
    constexpr std::array primes { 23, 29, 31, 37, 41, 43, 47, 53, 59, 61, 67, 71, 73, 79, 83, 89 };
    constexpr BandValues decayTimes { 2.0f, 1.7f, 1.5f, 1.2f, 1.0f, 0.8f, 0.5f, 0.3f };

    // Applied twice, between groups of four lines and within them, this 4 × 4 reflection makes a
    // 16 × 16 matrix of ±0.25 that mixes the lines without adding or losing energy.
    const auto reflection = [] (size_t row, size_t column) { return row == column ? 0.5 : -0.5; };
    auto response = test::decayingNoise (2, length, 1);
    auto expected = response;

    for (size_t band = 0; band < numOctaveBands; ++band)
    {
        std::vector<float> input (response.getReadPointer (0), response.getReadPointer (0) + length);
        BandSplitter (sampleRate).processBand (input, band);
        std::vector<std::array<double, 16>> fed (length);

        for (int i = 0; i < length; ++i)
        {
            std::array<double, 16> delivered {};

            // A line delays by its prime squared, 529 to 7921 samples, and is silent until filled.
            // The factor takes off 60 dB per decay time: 529 samples at 2 s leave 0.001^(529 /
            // 96000) = 0.963.
            for (size_t line = 0; line < 16; ++line)
                if (const auto delay = primes[line] * primes[line]; i >= delay)
                    delivered[line] =
                        fed[size_t (i - delay)][line] * std::pow (0.001, delay / (sampleRate * decayTimes[band]));

            fed[size_t (i)].fill (input[size_t (i)]);

            for (size_t to = 0; to < 16; ++to)
                for (size_t from = 0; from < 16; ++from)
                    fed[size_t (i)][to] +=
                        reflection (to / 4, from / 4) * reflection (to % 4, from % 4) * delivered[from];

            for (int channel = 0; channel < 2; ++channel)
                expected.addSample (channel, i, float (16.0 * delivered[size_t (channel)]));
        }
    }

    LateReverberator reverberator (sampleRate, decayTimes);

    // The blocks must go in order, as the network carries its contents on from one to the next.
    for (int start = 0; start < length; start += LateReverberator::blockSize)
        reverberator.process (response, start);

    EXPECT_LT (test::residualDecibels (response, expected), -100.0);
}

TEST (BandSplitter, EachBandIsTheLoudestAtItsOwnCentre)
{
    for (size_t centre = 0; centre < numOctaveBands; ++centre)
    {
        std::array<double, numOctaveBands> gains {};

        for (size_t band = 0; band < numOctaveBands; ++band)
        {
            auto response = test::impulse (1, 8192);
            BandSplitter (44100.0).processBand ({ response.getWritePointer (0), 8192 }, band);
            gains[band] = test::gainAt (test::channelOf (response, 0), octaveBandCentresHz[centre], 44100.0);
        }

        // Half an octave inside a Butterworth section the gain is sqrt (0.8); the outer bands have only one.
        const auto isOuter = centre == 0 || centre == numOctaveBands - 1;
        EXPECT_EQ (std::ranges::max (gains), gains[centre]);
        // Half an octave inside its edge, a second-order section passes 1 / (1 + 0.5²) = 0.8 of
        // the power, a gain of 0.894. The inner bands have two such edges, so theirs is 0.894² =
        // 0.8.
        EXPECT_NEAR (gains[centre], isOuter ? std::sqrt (0.8) : 0.8, 0.03);
    }
}
