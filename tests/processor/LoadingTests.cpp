#include "support/Rig.h"
#include "support/Test.h"

TEST (Loading, Smoke)
{
    test::Rig rig;
    rig.processor.settings.autoGain = false;
    const auto ir = test::decayingNoise (2, 5000, 1);
    rig.load (0, ir);
    EXPECT_LT (test::residualDecibels (rig.measureWetResponse (5000), ir), -100.0);
}
