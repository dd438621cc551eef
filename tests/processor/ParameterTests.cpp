/*
 * Types text into host parameters and checks both the position from 0 to 1 that results and the
 * text shown for it. The later tests change what that text depends on: the unit settings, the
 * length of the loaded response, the sync switch, and the link that makes slot 2 follow slot 1 as
 * blocks are processed.
 */
#include "support/Rig.h"
#include "support/Test.h"

TEST (HostParameters, ShowAndReadTheirOwnUnits)
{
    // Each row types a text, then expects a position and the text read back. Most positions follow
    // from the range, as 100 ms of 500 is 0.2, and a value beyond the range stops at its end, as a
    // release of 5 ms does at 10 ms.
    const struct
    {
        const char* name;
        const char* typed;
        float value;
        const char* shown;
    } cases[] = {
        { "Pre-Delay 1", "100", 0.2f, "100 ms" },
        { "Pitch 1", "-1.5", 0.25f, "-1.50x" },
        { "Pitch 2", "none", 0.5f, "off" },
        { "End 2", "250", 1.0f, "100%" },
        { "LFO Phase IR1-B", "90", 0.25f, "90\xc2\xb0" },
        { "LFO Rate IR1-A", "0.7071", 0.5f, "0.71 Hz" },
        { "LFO Rate IR1-A", "5000", 1.0f, "50.0 Hz" },
        { "LFO Destination IR2-B", "Output", 17.0f / 49.0f, "Output" },
        { "Compressor Threshold", "-25", 0.25f, "-25.0dB" },
        { "Compressor Threshold", "3", 0.0f, "0 dB" },
        { "Compressor Ratio", "7.1875:1", 0.5f, "7.2:1" },
        { "Compressor Attack", "75", 0.5f, "75.00ms" },
        { "Compressor Release", "757.5", 0.5f, "757.50ms" },
        { "Compressor Release", "5", 0.0f, "10.00ms" },
    };

    const test::Rig rig;

    for (const auto& c : cases)
    {
        rig.setText (c.name, c.typed);
        EXPECT_NEAR (rig.parameter (c.name).getValue(), c.value, 1.0e-5) << c.name;
        EXPECT_EQ (rig.parameter (c.name).getCurrentValueAsText(), juce::String::fromUTF8 (c.shown));
    }
}

TEST (HostParameters, FollowTheUnitSettingsAndTheLengthOfTheirOwnSlot)
{
    test::Rig rig;
    auto& settings = rig.processor.settings;
    rig.load (0, test::decayingNoise (1, 24000, 1));

    settings.pitchUnit = PitchUnit::semitones;
    EXPECT_EQ (rig.parameter ("Pitch 1").getText (1.0f, 0), "+36.00st");
    // The range is -36 to 36 semitones, so -12 lies at 24 / 72.
    EXPECT_NEAR (rig.parameter ("Pitch 1").getValueForText ("-12"), 1.0 / 3.0, 1.0e-6);

    settings.startEndUnit = StartEndUnit::milliseconds;
    // 24000 samples last 500 ms at 48 kHz, a quarter of which is 125 ms. Slot 2 is empty, so its
    // length is 0 and any time typed there has to give 0 rather than a division by that length.
    EXPECT_EQ (rig.parameter ("Start 1").getText (0.25f, 0), "125.0 ms");
    EXPECT_EQ (rig.parameter ("Start 2").getText (0.25f, 0), "0.0 ms");
    EXPECT_EQ (rig.parameter ("Start 2").getValueForText ("100"), 0.0f);

    settings.startEndUnit = StartEndUnit::samples;
    EXPECT_EQ (rig.parameter ("End 1").getText (1.0f, 0), "24000 samples");
    EXPECT_EQ (rig.parameter ("End 1").getValueForText ("6000"), 0.25f);
}

TEST (HostParameters, ASynchronisedRateShowsTheNoteThatWasTyped)
{
    const test::Rig rig;
    rig.set ("LFO Sync IR2-B", 1.0f);

    const auto retype = [&] (const char* text)
    {
        rig.setText ("LFO Rate IR2-B", text);
        return rig.parameter ("LFO Rate IR2-B").getCurrentValueAsText();
    };

    for (const auto& length : noteLengths)
        EXPECT_EQ (retype (length.name), length.name);

    // Short forms find their note too. Text that names none gives 1/8, and as 1/4D was set just
    // before, this is not merely the old value left in place.
    for (const auto& [typed, shown] :
         { std::pair { "16", "16 BARS" }, { "1/1", "1 BAR" }, { "1/4d", "1/4D" }, { "xyz", "1/8" } })
        EXPECT_EQ (retype (typed), shown);
}

TEST (HostParameters, TheLinkLeadsSlot2AndGivesItsValuesBack)
{
    test::Rig rig;
    // One sample is enough: each change of the link or of slot 1 is given a processed block before
    // slot 2 is read.
    const auto playBlock = [&] { rig.process (test::silence (2, 1)); };

    rig.set ("Pitch 2", 0.75f);
    rig.set ("IR Link", 1.0f);
    playBlock();
    EXPECT_EQ (rig.parameter ("Pitch 2").getValue(), 0.5f);

    rig.set ("Reverse 1", 1.0f);
    rig.set ("Mix 1", 0.25f);
    playBlock();
    EXPECT_EQ (rig.parameter ("Reverse 2").getValue(), 1.0f);
    EXPECT_EQ (rig.parameter ("Mix 2").getValue(), 1.0f) << "the mix is not linked";

    rig.set ("IR Link", 0.0f);
    playBlock();
    // The value from before the link returns, not the 0.5 that slot 2 showed while it was led.
    EXPECT_EQ (rig.parameter ("Pitch 2").getValue(), 0.75f);
    EXPECT_EQ (rig.parameter ("Reverse 2").getValue(), 0.0f);
}
