/*
 * Runs all tests, each in its own folder, while JUCE's message system stays initialised.
 */
#include "support/TestFolder.h"

#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

int main (int argc, char** argv)
{
    testing::InitGoogleTest (&argc, argv);
    test::giveEachTestItsOwnFolder();

    const juce::ScopedJuceInitialiser_GUI messageThread;
    return RUN_ALL_TESTS();
}
