#include "support/Signals.h"
#include "support/Test.h"
#include "synthesis/generator/IRSynthesiser.h"
#include "synthesis/room/RoomRendering.h"
#include "synthesis/room/RoomTree.h"

/*  Projects and presets store seeds and rooms, which must sound the same in every version. The samples here were
    worked out from the formulas by a separate program, in double precision: the rooms' by tools/rooms/
    fingerprint_rooms.py. Never update them to suit the code.
*/
namespace
{
struct Fingerprint
{
    int length;
    std::array<float, 4> left, right; ///< At a fiftieth, a tenth, a quarter and half of the length.
};

void expectFingerprint (const test::Audio& response, const Fingerprint& expected)
{
    constexpr std::array divisors { 50, 10, 4, 2 };
    constexpr float tolerance = 2.0e-5f;

    ASSERT_EQ (response.getNumChannels(), 2);
    ASSERT_EQ (response.getNumSamples(), expected.length);

    for (size_t i = 0; i < divisors.size(); ++i)
    {
        const auto frame = expected.length / divisors[i];
        EXPECT_NEAR (response.getSample (0, frame), expected.left[i], tolerance) << frame;
        EXPECT_NEAR (response.getSample (1, frame), expected.right[i], tolerance) << frame;
    }
}
} // namespace

TEST (StoredSound, OfASeedNeverChanges)
{
    const auto generate = [] (const IRGeneratorSnapshot& values)
    { return IRSynthesiser().generateImpulseResponse (GeneratorSettings (values), {}).value(); };

    expectFingerprint (
        generate ({}),
        { 56409, { 0.000425f, 0.133468f, 0.026158f, 0.017328f }, { 0.000371f, -0.121124f, -0.075593f, 0.076192f } });

    // A sparse tail that overlaps the early part, with every fade, a rising four-pole band-pass and both cuts.
    IRGeneratorSnapshot values;
    auto index = 0;

    for (const auto value : { 0.3, 0.6, 0.8, 0.2, 0.25, 0.7, 0.25, 0.9, 0.85,      0.2, 0.6,       0.4,
                              0.3, 0.5, 0.6, 8.0, 1.0,  0.6, 0.9,  0.7, 5.0 / 7.0, 1.0, 87654321.0 })
        values.set (index++, value);

    expectFingerprint (
        generate (values),
        { 29932, { 0.008736f, 0.004603f, 0.012139f, 0.000734f }, { -0.000575f, -0.024925f, 0.000191f, -0.000049f } });
}

TEST (StoredSound, OfARoomNeverChanges)
{
    const auto render = [] (const RoomParameters& room) { return renderRoom (room, [] { return false; }).value(); };

    expectFingerprint (
        render (readRoomParameters (createDefaultRoomParameters())),
        { 46751, { 0.000168f, -0.008591f, 0.000737f, -0.000187f }, { 0.000182f, -0.010118f, 0.000250f, -0.000202f } });

    const RoomParameters hall { .listener = { -9, 1, 4 },
                                .source = { 11, -2, 0.5f },
                                .size = { 31, 7, 12 },
                                .wallMaterials = { 1, 2, 3, 4, 5, 10 },
                                .reflectionDepth = 14,
                                .lateReflections = true,
                                .spatialMode = true,
                                .sampleRate = 48000.0 };

    expectFingerprint (
        render (hall),
        { 193608, { -0.035778f, -0.024551f, 0.008408f, -0.002403f }, { -0.042086f, 0.006304f, 0.009239f, 0.000930f } });
}
