/*
 * Drives the generator page as a user would, by drags, clicks and typed text, and checks what
 * reaches the processor: its stored values, the file requested for a slot and the default response
 * file on disk. The fixture's processor outlives the page, so values persist when the page is
 * reopened. Generation is asynchronous, so tests run the message loop until a slot's file has
 * changed, or for longer than the page's delays when nothing should happen.
 */
#include "PageFixture.h"

#include "core/AudioFileReading.h"
#include "support/DialogAnswers.h"
#include "support/Signals.h"
#include "support/Snapshots.h"
#include "support/StateBytes.h"
#include "synthesis/pages/IRGenerator.h"

namespace
{
using Value = GeneratorValue;

class GeneratorPage : public PageFixture<IRGenerator>
{
protected:
    IRGeneratorSnapshot stored() { return processor.generatorValues.load(); }

    /** Checks that an action stores one value, and no other. */
    void expectToChange (Value which, const std::function<void()>& action)
    {
        const auto before = stored();
        action();

        // Looking at all the values, not just the expected one, also catches a control that writes
        // to another's place.
        for (int index = 0; index < IRGeneratorSnapshot::size; ++index)
            EXPECT_EQ (stored().get (index) != before.get (index), index == int (which))
                << int (which) << ", " << index;
    }

    void turn (const juce::String& knobName)
    {
        auto& knob = find<vortan::VortanKnob> (knobName);
        // Upwards is a negative y. A knob in the upper half goes down and any other goes up, so
        // that one at an end of its range still has room to move.
        user->drag (knob, { 0, knob.getValue() > 0.5 ? 30 : -30 });
    }
};
} // namespace

TEST_F (GeneratorPage, EveryControlStoresItsOwnValue)
{
    test::saveSnapshot (*page, "generator", 2.0f);

    const std::pair<const char*, Value> knobs[] {
        { "ER Length", Value::erLength },
        { "ER Gain", Value::erGain },
        { "ER Density", Value::erDensity },
        { "ER Gap", Value::erGap },
        { "ER Fade Out", Value::erFadeOut },
        { "ER Fade Out Curve", Value::erFadeOutCurve },
        { "Tail Length", Value::tailLength },
        { "Tail Gain", Value::tailGain },
        { "Tail Density", Value::tailDensity },
        { "Tail Fade In", Value::tailFadeIn },
        { "Tail Fade In Curve", Value::tailFadeInCurve },
        { "Tail Fade Out", Value::tailFadeOut },
        { "Tail Fade Out Curve", Value::tailFadeOutCurve },
        { "Top Cut", Value::topCut },
        { "Bass Cut", Value::bassCut },
        { "Tail Freq Start", Value::tailFreqStart },
        { "Tail Freq End", Value::tailFreqEnd },
        { "Tail Resonance", Value::tailResonance },
    };

    for (const auto& knob : knobs)
        expectToChange (knob.second, [&] { turn (knob.first); });

    const auto choose = [&] (const char* box, const char* item)
    {
        user->click (find<vortan::VortanBox> (box));
        test::chooseMenuItem ({ item });
        // The values are compared as soon as this returns, so messages posted by the choice must
        // have been handled by then.
        test::deliverMessages();
    };

    expectToChange (Value::roomEq, [&] { choose ("Room EQ", "Church"); });
    expectToChange (Value::tailFilterType, [&] { choose ("Tail Filter Type", "Notch 4-pole"); });
    expectToChange (Value::tailFilterSweep, [&] { click ("Tail Filter Sweep"); });
    expectToChange (Value::stereo, [&] { click ("STEREO"); });
    expectToChange (Value::seed, [&] { user->replaceText (find<juce::TextEditor> ("Seed"), "9999x99997"); });
    expectToChange (Value::autoGenerate, [&] { click ("AUTO GENERATE"); });

    // Church has index 2 among choices numbered 0 to 8, so it is stored as 2/8.
    EXPECT_EQ (stored().get (Value::roomEq), 2.0 / 8.0);
    // The box drops the letter and takes eight digits: 9999x99997 becomes 99999999, without the
    // final 7.
    EXPECT_EQ (stored().get (Value::seed), 99999999.0);
}

TEST_F (GeneratorPage, ReopensAsItWasLeft)
{
    turn ("Tail Length");
    click ("LOAD IN IR 2");
    // The second click must leave the slot chosen, as the two buttons act as alternatives and not
    // as switches.
    click ("LOAD IN IR 2");
    // This is 2^24 + 1, the first whole number that a float cannot hold. A seed that went through
    // one would come back as 16777216.
    user->replaceText (find<juce::TextEditor> ("Seed"), "16777217");
    const auto length = find<vortan::VortanKnob> ("Tail Length").getValue();

    openPage();

    EXPECT_NEAR (find<vortan::VortanKnob> ("Tail Length").getValue(), length, 1.0e-6);
    EXPECT_EQ (find<juce::TextEditor> ("Seed").getText(), "16777217");
    EXPECT_FALSE (find<juce::Button> ("LOAD IN IR 1").getToggleState());
    EXPECT_TRUE (find<juce::Button> ("LOAD IN IR 2").getToggleState());
}

TEST_F (GeneratorPage, LoadsTheResponseOfItsValuesIntoTheChosenSlot)
{
    turn ("Top Cut");
    click ("LOAD IN IR 2");
    click ("GENERATE");
    EXPECT_TRUE (isBusy());
    ASSERT_TRUE (waitForLoad (1));

    const auto expected = IRSynthesiser().generateImpulseResponse (GeneratorSettings (stored()), {}).value();

    EXPECT_EQ (fileInSlot (0), juce::File());
    // The slot is given a copy, so a later run can overwrite the default file without changing
    // what is loaded.
    EXPECT_NE (fileInSlot (1), getDefaultResponseFile());
    EXPECT_TRUE (fileInSlot (1).hasIdenticalContentTo (getDefaultResponseFile()));
    EXPECT_LT (test::residualDecibels (readImpulseResponseFile (fileInSlot (1)).value().samples, expected), -120.0);
}

TEST_F (GeneratorPage, WritesToATypedPathAndReportsOneThatFails)
{
    const auto chosen = test::file ("plate.wav");
    typePath (chosen.getFullPathName());
    click ("GENERATE");
    ASSERT_TRUE (waitForLoad());
    EXPECT_EQ (fileInSlot (0), chosen);

    // A file cannot be the parent folder of another, so this path cannot be written.
    typePath (chosen.getChildFile ("under a file.wav").getFullPathName());
    click ("GENERATE");
    ASSERT_TRUE (test::waitUntil ([&] { return test::isDialogOpen() && ! isBusy(); }));

    EXPECT_EQ (fileInSlot (0), chosen);
}

TEST_F (GeneratorPage, GeneratesAfterAChangeOnlyWhenAskedToAndTidiesUp)
{
    turn ("ER Gain");
    // Turns stereo off. The later files must be mono, which shows that changes made before
    // automatic generation was on are taken up as well.
    click ("STEREO");
    click ("AUTO GENERATE");
    EXPECT_FALSE (isBusy());

    std::vector<juce::File> copies;

    for (const auto* knob : { "Tail Gain", "Bass Cut", "ER Gap" })
    {
        turn (knob);
        ASSERT_TRUE (waitForLoad());
        copies.push_back (fileInSlot (0));
    }

    EXPECT_EQ (readImpulseResponseFile (copies.back()).value().samples.getNumChannels(), 1);
    EXPECT_FALSE (copies.front().exists());
}

TEST_F (GeneratorPage, TakesALoadedStateWithoutGeneratingOrOverwritingIt)
{
    click ("AUTO GENERATE");

    auto loaded = stored();
    loaded.set (Value::erDensity, 0.25);
    loaded.set (Value::seed, 1234.0);
    // Stored without telling the page, which still shows the old values.
    processor.generatorValues.store (loaded);

    // An edit before the page has noticed.
    find<juce::Button> ("LOAD IN IR 2").setToggleState (true, juce::sendNotification);
    // The edit must be merged into the loaded state. A page that wrote back all its own values
    // would undo the new density and seed.
    loaded.set (Value::loadInIr1, 0.0);
    loaded.set (Value::loadInIr2, 1.0);
    outwaitTimers();

    EXPECT_TRUE (stored() == loaded);
    EXPECT_NEAR (find<vortan::VortanKnob> ("ER Density").getValue(), 0.25, 0.005);
    EXPECT_EQ (find<juce::TextEditor> ("Seed").getText(), "1234");
    EXPECT_FALSE (getDefaultResponseFile().exists());
}

TEST_F (GeneratorPage, AStateTakenOverBeforeARunStartsKeepsItsResponses)
{
    const auto projectResponse = test::writeAudio ("project.wav", test::impulse (2, 100), 44100.0);
    processor.setIRFile (0, projectResponse.getFullPathName());
    const auto project = test::getState (processor);
    processor.setIRFile (0, {});

    // The state holds the values that the page shows.
    click ("GENERATE");
    // The generator values are the same before and after, so comparing them cannot reveal that the
    // state was replaced.
    test::setState (processor, project);
    outwaitTimers();

    EXPECT_FALSE (isBusy());
    EXPECT_EQ (fileInSlot (0), projectResponse);
    EXPECT_FALSE (getDefaultResponseFile().exists());
}
