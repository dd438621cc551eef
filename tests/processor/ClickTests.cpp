#include "support/Rig.h"
#include "support/Test.h"

namespace
{
using Action = std::function<void (test::Rig&)>;

Action setting (const char* name, float value)
{
    return [=] (test::Rig& rig) { rig.set (name, value); };
}

/** Requests a response that only scales the signal, so that the tone stays a tone. */
Action loading (int slot, int numChannels, float gain)
{
    return [=] (test::Rig& rig)
    {
        auto response = test::impulse (numChannels, 100);
        response.applyGain (gain);
        const auto file = test::writeAudio (juce::Uuid().toString() + ".wav", response, rig.sampleRate);
        rig.processor.setIRFile (slot, file.getFullPathName());
    };
}

/** Plays a low tone, takes the actions `blocksApart` blocks apart, and returns the left channel of the output. The
   right channel of the tone is that many cycles ahead.
*/
std::vector<float> playTone (const std::vector<Action>& actions, int blocksApart, const Action& setUp = {},
                             double rightPhase = 0.0)
{
    test::Rig rig (48000.0, 250);
    rig.processor.settings.autoGain = false;
    rig.set ("Dry", 0.0f);
    rig.load (0, test::impulse (2, 100));

    if (setUp)
        setUp (rig);

    // Seven blocks hold one cycle, so that changes meet the tone at its peaks as well as near its zeros.
    const auto cycleLength = 7 * rig.blockSize;
    auto cycle = test::sine (2, cycleLength, rig.sampleRate / cycleLength, rig.sampleRate, 1.0f);
    const auto ahead = (int) std::lround (rightPhase * cycleLength);

    for (int i = 0; i < cycleLength; ++i)
        cycle.setSample (1, i, cycle.getSample (0, (i + ahead) % cycleLength));

    std::vector<float> output;

    const auto play = [&] (int numBlocks)
    {
        for (int i = 0; i < numBlocks; ++i)
        {
            auto block = test::silence (2, rig.blockSize);

            for (int channel = 0; channel < 2; ++channel)
                block.copyFrom (channel, 0, cycle, channel, (int) output.size() % cycle.getNumSamples(), rig.blockSize);

            const auto processed = rig.process (block);
            std::ranges::copy (test::channelOf (processed, 0), std::back_inserter (output));
        }
    };

    play (9);

    for (const auto& action : actions)
    {
        action (rig);
        play (blocksApart);
    }

    EXPECT_TRUE (test::waitUntil (
        [&]
        {
            play (30);
            return std::ranges::all_of (rig.processor.slotLoadState, [] (auto& s) { return s == SlotLoadState::idle; })
                   && rig.processor.engines[0].isSettled();
        }));

    play (30);
    return output;
}

float measureSteepestStep (const std::vector<Action>& actions, int blocksApart)
{
    return test::largestStep (playTone (actions, blocksApart));
}

/** The largest second difference: how sharply the signal turns. */
float largestBend (std::span<const float> samples)
{
    float largest = 0.0f;

    for (size_t i = 2; i < samples.size(); ++i)
        largest = std::max (largest, std::abs (samples[i] - 2.0f * samples[i - 1] + samples[i - 2]));

    return largest;
}
} // namespace

TEST (Clicks, NoLoadSwapOrSwitchPutsAStepIntoASteadyTone)
{
    const Action muting = [] (test::Rig& rig) { rig.processor.settings.muteIRWhenBypassed = true; };
    const Action clearing = [] (test::Rig& rig) { rig.processor.clearIRFile (0); };

    const std::pair<const char*, std::vector<Action>> cases[] = {
        { "loads", { loading (0, 2, -1.0f), loading (0, 1, 0.5f), clearing, loading (0, 2, -0.5f) } },
        { "four channels", { loading (0, 4, -1.0f), loading (1, 4, 1.0f), loading (0, 2, -1.0f) } },
        { "shaping", { setting ("Phase Invert 1", 1.0f), setting ("Gain 1", 0.3f), setting ("Phase Invert 1", 0.0f) } },
        { "bypass", { setting ("Wet", 0.0f), setting ("Bypass", 0.0f), setting ("Bypass", 1.0f) } },
        { "slot bypass", { setting ("Output 1", 0.0f), setting ("IR Bypass 1", 0.0f), setting ("IR Bypass 1", 1.0f) } },
        { "muting slot bypass", { muting, setting ("IR Bypass 1", 0.0f), setting ("IR Bypass 1", 1.0f) } },
        { "bypass with pre-delay",
          { setting ("Pre-Delay 1", 0.07f), setting ("IR Bypass 1", 0.0f), setting ("IR Bypass 1", 1.0f) } },
        { "pre-delay", { setting ("Pre-Delay 1", 0.05f), setting ("Pre-Delay 1", 0.0f) } },
        { "high-pass", { setting ("EQ HighPass Freq 1", 0.3f), setting ("EQ HighPass Freq 1", 0.0f) } },
        { "chorus",
          { setting ("Chorus Enable", 1.0f), setting ("Chorus Enable", 0.0f), setting ("Chorus Enable", 1.0f) } },
    };

    // The tone itself moves by up to 0.0036 a sample, and a fade of 10 ms between opposite signs by 0.0042.
    for (const auto& [name, actions] : cases)
        for (const auto blocksApart : { 2, 8, 37 })
            EXPECT_LT (measureSteepestStep (actions, blocksApart), 0.01f)
                << name << ", " << blocksApart << " blocks apart";
}

TEST (Clicks, AChangeOfModeCrossfadesTheRoutings)
{
    const auto mode = [] (const char* name) -> Action
    { return [=] (test::Rig& rig) { rig.setText ("Convolution Mode", name); }; };

    // Single impulses keep the tone a tone in every mode, at a level and a mix of its two channels of each mode's own.
    const auto loadSecond = [] (test::Rig& rig)
    {
        auto response = test::impulse (2, 100);
        response.applyGain (0.5f);
        rig.load (1, response);
    };

    const std::vector actions { mode ("MID/SIDE"), mode ("PARALLEL"),    mode ("PARALLEL MIX"),
                                mode ("SERIAL"),   mode ("TRUE STEREO"), mode ("SINGLE") };

    // The tone moves by up to 0.0036 a sample, and turns by up to 0.000013.
    for (const auto blocksApart : { 2, 8, 37 })
    {
        const auto output = playTone (actions, blocksApart, loadSecond, 0.25);
        EXPECT_LT (test::largestStep (output), 0.005f) << blocksApart << " blocks apart";
        EXPECT_LT (largestBend (output), 0.0004f) << blocksApart << " blocks apart";
    }
}
