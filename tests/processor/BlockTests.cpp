/*
 * Plays signals through a whole processor and compares the output with references computed apart
 * from it: JUCE's own effects, closed formulas, or the same input cut into other blocks. Further
 * tests put the processor under strain with samples that are not finite, a preparation that cannot
 * get its memory, and thousands of random parameter changes while allocations are counted. Each
 * test, and each case within the loops over cases, builds its own rig, so no tail or setting
 * carries over. Where Dry is set to 0, only the wet path is measured.
 */
#include "support/AllocationCounter.h"
#include "support/Rig.h"
#include "support/Sanitizers.h"
#include "support/Test.h"

#include <juce_dsp/juce_dsp.h>

namespace
{
using test::Audio;

/** Both slots loaded, and every stage and LFO at work. */
void switchEverythingOn (test::Rig& rig)
{
    // One stereo and one mono response, so that both kinds run at the same time.
    rig.load (0, test::decayingNoise (2, 30000, 1));
    rig.load (1, test::decayingNoise (1, 30000, 2));
    rig.setText ("Convolution Mode", "MID/SIDE");

    // Selects by name, so a parameter with "Enable" in its name is included without a change here.
    // The value 1 is the top of the normalised range.
    for (auto* parameter : rig.processor.parameters.all)
        if (parameter->name.contains ("Enable") || parameter->name.startsWith ("LFO Amount"))
            parameter->setValue (1.0f);

    rig.setText ("LFO Destination IR1-B", "Filter Cutoff");
    rig.setText ("LFO Destination IR2-B", "Output");
    rig.prepare();
}

/** What an effect of JUCE's makes of a signal when it is run by itself. */
template <typename Effect>
Audio processWith (Effect& effect, Audio audio, const test::Rig& rig)
{
    // The whole signal is announced and processed as a single block of two channels.
    effect.prepare ({ rig.sampleRate, (juce::uint32) audio.getNumSamples(), 2 });
    // The block refers to the memory of `audio`, which is this function's own copy. Processing in
    // place therefore changes what is returned and leaves the caller's input alone.
    juce::dsp::AudioBlock<float> block (audio);
    effect.process (juce::dsp::ProcessContextReplacing<float> (block));
    return audio;
}

template <typename Effect>
void expectModulationEffect (const juce::String& name)
{
    test::Rig rig;
    rig.set ("Dry", 0.0f);
    rig.set (name + " Enable", 1.0f);
    // A rate of 1 is the top of the parameter's range and is compared with setRate (20) below. The
    // other three numbers are the same on both sides.
    rig.set (name + " Rate", 1.0f);
    rig.set (name + " Depth", 0.3f);
    rig.set (name + " Feedback", 0.6f);
    rig.set (name + " Mix", 0.8f);
    rig.prepare();

    Effect reference;
    reference.setRate (20.0f);
    reference.setDepth (0.3f);
    reference.setFeedback (0.6f);
    reference.setMix (0.8f);

    const auto input = test::sine (2, 9600, 440.0, rig.sampleRate);
    EXPECT_LT (test::residualDecibels (rig.process (input), processWith (reference, input, rig)), -70.0) << name;
}

using Interruption = std::pair<const char*, std::function<void (test::Rig&, bool)>>;

/** What takes the effects out of the signal path for a while, and brings them back. */
const Interruption interruptions[] = {
    { "bypassed", [] (test::Rig& rig, bool on) { rig.set ("Bypass", on ? 0.0f : 1.0f); } },
    { "previewed", [] (test::Rig& rig, bool on) { rig.processor.setPreview (0, on); } },
};

/** Plays a loud noise through the wet path, and then silence during the interruption. */
void interruptAfterNoise (test::Rig& rig, const Interruption::second_type& interrupt)
{
    // One full-scale second or so fills delay lines and drives the compressor far over its
    // threshold, which leaves something behind for the caller to look for.
    rig.process (test::noise (2, 48000, 1, 1.0f));
    // True begins the interruption and false ends it. For "bypassed" that means setting "Bypass"
    // to 0 and then back to 1.
    interrupt (rig, true);
    rig.process (test::silence (2, 4800));
    // Ended before returning, so the caller's next signal is the first one heard afterwards.
    interrupt (rig, false);
}
} // namespace

TEST (Effects, TheChorusAndThePhaserGetTheirParameters)
{
    expectModulationEffect<juce::dsp::Chorus<float>> ("Chorus");
    expectModulationEffect<juce::dsp::Phaser<float>> ("Phaser");
}

TEST (Effects, ASteadyLevelComesOutWhereTheStaticCurvesPutIt)
{
    const struct
    {
        std::vector<std::pair<const char*, const char*>> texts;
        bool softClip;
        float input;
        // The compressor case expects 0.178 x 1.56 = 0.277. The waveshaper mixes half of the input
        // with half of the curve: -0.125 - 0.198 = -0.323. With "Wet" at 12 dB an input of 2 would
        // reach 7.96, but 15 dB is expected, which is 5.62.
        double output, tolerance;
    } cases[] = {
        // 20 dB over the threshold become 5, and the make-up gain is 1 + 14 x 0.2 x 0.2.
        { { { "Compressor Enable", "on" }, { "Compressor Threshold", "-20" }, { "Compressor Ratio", "4" } },
          false,
          1.0f,
          std::pow (10.0, -15.0 / 20.0) * 1.56,
          1.0e-4 },
        { { { "Waveshaper Enable", "on" }, { "Waveshaper Shape", "10" }, { "Waveshaper Ceiling", "80" } },
          false,
          -0.25f,
          0.5 * -0.25 + 0.5 * 0.8 * std::tanh (-0.25 * 2.1) / std::tanh (2.1),
          1.0e-3 },
        { { { "Wet", "12" } }, false, 2.0f, std::pow (10.0, 15.0 / 20.0), 1.0e-5 },
        { {}, true, 0.8f, std::tanh (0.8), 1.0e-3 },
    };

    for (const auto& c : cases)
    {
        test::Rig rig;
        rig.set ("Dry", 0.0f);
        rig.processor.settings.softClip = c.softClip;

        for (const auto& [name, text] : c.texts)
            rig.setText (name, text);

        auto constant = test::silence (2, 4800);
        // Only the right channel carries the level. It is read at the last sample, when gains that
        // move with time have come to rest.
        juce::FloatVectorOperations::fill (constant.getWritePointer (1), c.input, 4800);
        EXPECT_NEAR (rig.process (constant).getSample (1, 4799), c.output, c.tolerance) << c.input;
    }
}

TEST (Effects, TheCompressorComesBackWithoutTheGainReductionOfWhatItHeardBefore)
{
    std::vector<Interruption> cases (std::begin (interruptions), std::end (interruptions));
    // Only the compressor has this third case, so it is added to a copy of the shared list.
    cases.emplace_back ("switched off",
                        [] (test::Rig& rig, bool on) { rig.set ("Compressor Enable", on ? 0.0f : 1.0f); });

    for (const auto& [what, interrupt] : cases)
    {
        test::Rig rig;
        rig.set ("Dry", 0.0f);
        rig.load (0, test::impulse (2, 48000));
        rig.set ("Compressor Enable", 1.0f);
        rig.setText ("Compressor Threshold", "-30");
        rig.setText ("Compressor Ratio", "20");
        // The slowest release keeps any gain reduction left from the noise alive into the measured
        // half, where it would make the tone too quiet.
        rig.set ("Compressor Release", 1.0f);
        interruptAfterNoise (rig, interrupt);

        // 10 dB below the threshold, a tone passes with the make-up gain alone: 1 + 14 x 0.3 x 0.3.
        const auto output = rig.process (test::sine (2, 4800, 1000.0, rig.sampleRate, 0.01f));
        EXPECT_NEAR (output.getMagnitude (0, 2400, 2400), 0.01f * 2.26f, 0.001f) << what;
    }
}

TEST (Effects, TheChorusAndThePhaserComeBackWithoutWhatTheyHeardBefore)
{
    for (const auto& [what, interrupt] : interruptions)
    {
        test::Rig rig;
        rig.set ("Dry", 0.0f);
        rig.load (0, test::impulse (2, 48000));
        rig.set ("Chorus Enable", 1.0f);
        rig.set ("Phaser Enable", 1.0f);
        interruptAfterNoise (rig, interrupt);
        // Exactly zero in both channels: even a faint remainder in a delay line or a feedback path
        // would fail.
        EXPECT_EQ (rig.process (test::silence (2, 4800)).getMagnitude (0, 4800), 0.0f) << what;
    }
}

TEST (Blocks, TheSoundDoesNotDependOnHowTheHostCutsThem)
{
    const auto input = test::noise (2, 20000, 3, 0.1f);

    // Goes through the sizes again and again until the input is used up, so at least one of them
    // has to be above zero.
    const auto play = [&] (std::initializer_list<int> sizes)
    {
        test::Rig rig;
        rig.load (0, test::decayingNoise (2, 18000, 1));
        rig.setText ("Pre-Delay 1", "3");
        rig.set ("EQ Band1 Gain 1", 0.8f);
        rig.prepare();

        auto audio = input;
        juce::MidiBuffer midi;

        for (int start = 0; start < audio.getNumSamples();)
        {
            for (const auto size : sizes)
            {
                // Refers to a stretch of `audio`, which is processed in place. The last block is
                // cut short to end at sample 20000, and the sizes that remain in that round become
                // empty blocks.
                Audio block (audio.getArrayOfWritePointers(), 2, start, std::min (size, audio.getNumSamples() - start));
                rig.processor.processBlock (block, midi);
                start += block.getNumSamples();
            }
        }

        return audio;
    };

    // One round of the mixed sizes takes 5513 samples. It has an empty block, a single sample and
    // a block far longer than its neighbours, with lengths that meet no multiple of 256 on the
    // way.
    EXPECT_LT (test::residualDecibels (play ({ 0, 1, 5000, 255, 257 }), play ({ 256 })), -110.0);
}

TEST (Blocks, InputThatIsNotFiniteLeavesNoTrace)
{
    test::Rig rig;
    switchEverythingOn (rig);

    auto input = test::noise (2, 4800, 3);
    input.setSample (0, 100, std::numeric_limits<float>::quiet_NaN());
    input.setSample (1, 200, std::numeric_limits<float>::infinity());
    // This value is finite, but sums and squares made of it overflow to infinity.
    input.setSample (1, 300, std::numeric_limits<float>::max());
    EXPECT_TRUE (test::isFinite (rig.process (input)));

    rig.set ("Dry", 0.0f);
    rig.process (test::silence (2, 96000));
    // A NaN left in a filter or a delay line would make the level NaN, which is not greater than
    // anything, so the comparison would fail.
    EXPECT_GT (rig.process (test::noise (2, 48000, 4)).getRMSLevel (0, 0, 48000), 0.001f);
}

TEST (Blocks, APreparationThatRunsOutOfMemoryLeavesASilentWorkingInstance)
{
#if IS_SANITIZED
    GTEST_SKIP() << "The sanitizers end the program when an allocation fails";
#endif

    test::Rig rig;
    rig.load (0, test::decayingNoise (2, 3000, 1));

    // The delay lines alone would take terabytes.
    rig.processor.prepareToPlay (1.0e12, rig.blockSize);
    auto block = test::noise (2, rig.blockSize, 2);
    juce::MidiBuffer midi;
    rig.processor.processBlock (block, midi);
    // Not even the dry noise comes through after a failed preparation.
    EXPECT_EQ (block.getMagnitude (0, rig.blockSize), 0.0f);

    rig.processor.prepareToPlay (rig.sampleRate, rig.blockSize);
    EXPECT_GT (rig.process (test::noise (2, 4800, 3)).getRMSLevel (0, 2400, 2400), 0.01f);
    EXPECT_GT (rig.processor.engines[0].getPreparedLength(), 0) << "the response is kept, and loaded again";
}

TEST (Blocks, WithEverythingOnAndAutomatedNothingIsAllocated)
{
    test::Rig rig;
    switchEverythingOn (rig);
    rig.set ("LFO Sync IR1-A", 1.0f);
    rig.set ("IR Link", 1.0f);

    // Those that shape the response, or move the filter onto it, start the engine's thread.
    auto automated = rig.processor.parameters.all;
    std::erase (automated, rig.processor.parameters.snapshot);

    for (const auto& slot : rig.processor.parameters.slots)
    {
        std::erase (automated, slot.filterMode);

        for (auto* parameter : slot.getLinked())
            if (parameter != slot.preDelay)
                std::erase (automated, parameter);
    }

    const auto input = test::noise (2, rig.blockSize, 5);
    auto block = input;
    juce::MidiBuffer midi;
    juce::Random random (1);
    // Counting starts once the list, the buffers and the rig exist, so only the loop below is
    // measured.
    const test::AllocationCounter allocations;

    for (int i = 0; i < 3000; ++i)
    {
        // The square root favours high values: a draw of 0.25 already gives 0.5, so three draws
        // out of four land in the upper half and switches are mostly on. The fixed seed repeats
        // the same sequence in every run.
        automated[(size_t) random.nextInt ((int) automated.size())]->setValue (std::sqrt (random.nextFloat()));
        // The block keeps its memory, as a new allocation here would be counted against the
        // processor.
        block.makeCopyOf (input, true);
        rig.processor.processBlock (block, midi);
    }

    EXPECT_EQ (allocations.getCount(), 0u);
}
