// A bounce runs many times faster than the loaders and the message loop, and must sound right all the same.

#include "support/Rig.h"
#include "support/StateBytes.h"
#include "support/Test.h"

#include <thread>

namespace
{
using test::Audio;

// Starts with the hall response in slot 0 and only the wet path audible, so an impulse gives back
// the response itself.
class Bounce : public testing::Test
{
protected:
    Bounce()
    {
        processor.settings.autoGain = false;
        rig.set ("Dry", 0.0f);
        rig.load (0, hall);
    }

    /** How far the answer to an impulse in the very next sample is from a response times a gain, in dB. */
    double distanceFrom (Audio response, float gain)
    {
        response.applyGain (gain);
        // Nothing is prepared or waited for first; the impulse is the very next sample the
        // processor gets.
        return test::residualDecibels (rig.process (test::impulse (2, response.getNumSamples())), response);
    }

    test::Rig rig;
    Vyrmoth2AudioProcessor& processor = rig.processor;
    const Audio hall = test::decayingNoise (2, 200000, 1);
    const Audio room = test::decayingNoise (2, 200000, 2);
};
} // namespace

TEST_F (Bounce, PreparingEndsTheOldTailAndTakesUpAChangeOfShaping)
{
    for (const auto isInverted : { false, true })
    {
        // Leaves a long tail ringing, which would show up in the measurement if preparing did not
        // end it.
        rig.process (test::noise (2, 10000, 3));
        rig.set ("Phase Invert 1", isInverted ? 1.0f : 0.0f);
        rig.prepare();
        EXPECT_LT (distanceFrom (hall, isInverted ? -1.0f : 1.0f), -110.0) << isInverted;
    }
}

TEST_F (Bounce, ItsFirstSampleHasWhatTheHostSentAfterPreparing)
{
    const auto project = test::getState (processor);
    rig.load (0, room);
    rig.process (test::noise (2, 10000, 3));

    processor.setNonRealtime (true);
    // Brings the hall back while the room is loaded and sounding, with no wait before the impulse.
    test::setState (processor, project);
    rig.set ("Output 1", 0.25f);
    EXPECT_LT (distanceFrom (hall, 0.25f), -110.0);

    rig.prepare();
    rig.set ("Phase Invert 1", 1.0f);
    // The gain of 0.25 is still set, so inverting makes it -0.25.
    EXPECT_LT (distanceFrom (hall, -0.25f), -110.0);
}

TEST_F (Bounce, AutomatedShapingAndSnapshotsTakeNoLongerThanTheirFades)
{
    // Snapshots count from 0 here, while the parameter calls this one "2". It is stored before the
    // room replaces the hall.
    processor.storeSnapshot (1);
    rig.load (0, room);
    processor.setNonRealtime (true);
    rig.process (test::silence (2, rig.blockSize));

    const auto playFades = [this] { rig.process (test::silence (2, (int) (0.1 * rig.sampleRate))); };

    // The main thread only waits for this one to join at the end of the test, so no message loop
    // runs to help the changes along.
    std::jthread audioThread (
        [&]
        {
            rig.set ("Phase Invert 1", 1.0f);
            playFades();
            EXPECT_LT (distanceFrom (room, -1.0f), -110.0);

            rig.setText ("Snapshot", "2");
            playFades();
            EXPECT_LT (distanceFrom (hall, 1.0f), -110.0);
        });
}
