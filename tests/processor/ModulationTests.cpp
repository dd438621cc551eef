/*
 * Plays noise through a whole processor and compares the output under an LFO with a reference: the
 * same knob turned by hand, the same sound without the LFO, or a wave worked out from the
 * transport's time. The fixture makes one slot audible, and listen() sends the same noise after a
 * silence, so two of its results differ only by what was set in between. Further down, LFOs are
 * rendered on their own to check their shapes and the handing over of a running sine from one to
 * another.
 */
#include "processor/dsp/Lfo.h"
#include "support/Rig.h"
#include "support/Test.h"

namespace
{
class Modulation : public testing::Test
{
protected:
    /** Slot 2 alone is heard, with every stage that an LFO can move doing something. */
    Modulation()
    {
        rig.processor.settings.autoGain = false;
        rig.load (1, test::decayingNoise (2, 64, 1));
        rig.setText ("Convolution Mode", "SERIAL");
        rig.set ("Dry", 0.0f);
        rig.set ("Filter Enable IR2", 1.0f);

        for (const auto* name : { "EQ HighPass Freq 2", "Filter Resonance IR2", "Mix 2" })
            rig.set (name, 0.4f);

        // At 0.7 a gain that runs from -24 to 24 dB stands at 9.6 dB, so the peaks colour the
        // sound and still have room for another 0.2.
        for (const auto* name :
             { "EQ LowPass Freq 2", "Filter Cutoff IR2", "EQ Band1 Gain 2", "EQ Band2 Gain 2", "EQ Band3 Gain 2" })
            rig.set (name, 0.7f);
    }

    /** The output once the glides of a change have ended. */
    test::Audio listen()
    {
        // The silence also lets the tail of the previous call die away, which would otherwise
        // count as a difference.
        rig.process (test::silence (2, 24000));
        return rig.process (test::noise (2, 4800, 2, 0.1f));
    }

    test::Rig rig;
};

// A play head that reports whatever position the test last wrote into it, so time moves only when
// the test says so.
class Transport final : public juce::AudioPlayHead
{
public:
    juce::Optional<PositionInfo> getPosition() const override { return position; }

    PositionInfo position;
};
} // namespace

TEST_F (Modulation, EveryDestinationSoundsLikeTurningItsKnobByTheAmount)
{
    // The slowest square stays at +1 for the length of this test.
    rig.setText ("LFO Wave IR2-B", "SQUARE");
    // The 55 calls of listen() below take 33 seconds at 48 kHz, and the first half cycle has to
    // outlast them.
    rig.set ("LFO Rate IR2-B", 0.0f);
    rig.set ("LFO Amount IR2-B", 0.2f);
    rig.prepare();

    const auto& destinations = rig.processor.parameters.lfos[3].destination->choices;
    const auto unmodulated = listen();

    // "Output" is the choice at index 17, so the loop runs from the first destination up to and
    // including that one.
    for (int index = 0; index < 18; ++index)
    {
        const auto& name = destinations[index];
        auto& knob = rig.parameter (name + (name.startsWith ("Filter") ? " IR2" : " 2"));
        const auto base = knob.getValue();

        // The resonance knob covers 0 to 0.98 while the LFO adds its 0.2 to the resonance itself,
        // so the knob has to travel further: (0.4 + 0.2 / 0.98) * 0.98 = 0.392 + 0.2.
        knob.setValue (base + (name == "Filter Resonance" ? 0.2f / 0.98f : 0.2f));
        const auto turned = listen();
        // The knob goes back before the LFO comes on, or the two shifts would add up.
        knob.setValue (base);

        rig.setText ("LFO Destination IR2-B", name);
        rig.set ("LFO Enable IR2-B", 1.0f);
        const auto modulated = listen();

        // An LFO sweeps the high-pass from 1 Hz, and its knob from 20 Hz.
        EXPECT_LT (test::residualDecibels (modulated, turned), index == 0 ? -45.0 : -80.0) << name;
        // Guards against a destination that does nothing, for which the comparison with the turned
        // knob could not tell why it failed.
        EXPECT_GT (test::residualDecibels (modulated, unmodulated), -40.0) << name;

        rig.set ("LFO Enable IR2-B", 0.0f);
        EXPECT_LT (test::residualDecibels (listen(), unmodulated), -80.0) << name;
    }
}

TEST_F (Modulation, AnLfoAtAmountZeroComesInWithoutATrace)
{
    for (const juce::String name : { "Output", "Mix" })
    {
        rig.set ("Mix 2", 1.0f);
        rig.set ("LFO Enable IR2-A", 0.0f);
        rig.setText ("LFO Destination IR2-A", name);
        rig.prepare();

        // The knob moves only after prepare(), so a stage that still held the value from then
        // would be heard once the LFO takes over.
        rig.set (name + " 2", 0.25f);
        const auto unmodulated = listen();
        rig.process (test::silence (2, 24000));

        // Noise follows at once, without the silence of listen(), so a glide at the switch would
        // fall into the compared samples.
        rig.set ("LFO Enable IR2-A", 1.0f);
        EXPECT_LT (test::residualDecibels (rig.process (test::noise (2, 4800, 2, 0.1f)), unmodulated), -80.0) << name;
    }
}

TEST_F (Modulation, ASquareReturnsToABaseAtTheEndOfTheRangeAndResonanceStaysDamped)
{
    // The bottom of the range, -24 dB. The negative half of the square can only push further down
    // from here.
    rig.set ("EQ Band2 Gain 2", 0.0f);

    for (const auto& [tag, destination] : { std::pair { " IR2-A", "EQ Band2 Gain" }, { " IR2-B", "Filter Resonance" } })
    {
        rig.setText (juce::String ("LFO Wave") + tag, "SQUARE");
        rig.setText (juce::String ("LFO Rate") + tag, "1");
        rig.setText (juce::String ("LFO Destination") + tag, destination);
        rig.set (juce::String ("LFO Amount") + tag, 1.0f);
        rig.set (juce::String ("LFO Enable") + tag, 1.0f);
    }

    rig.prepare();
    // A quarter of a second into a cycle of one second, the square is at +1. A full amount lifts
    // the gain by the whole 48 dB, from -24 to 24, and the resonance from 0.392 to its limit of
    // 0.98 instead of 1.392.
    rig.process (test::silence (2, 12000));
    EXPECT_EQ (rig.processor.getEqTargets (1)[eq::gainIndex (2)], 24.0f);
    EXPECT_EQ (rig.processor.getFilterTargets (1).resonance, 0.98f);

    // Now at 0.75 seconds the square is at -1, and the gain has to be held at exactly -24 dB.
    rig.process (test::silence (2, 24000));
    EXPECT_EQ (rig.processor.getEqTargets (1)[eq::gainIndex (2)], -24.0f);
}

TEST (TempoSync, TheLfoFollowsTheTransportEvenDaysIntoASong)
{
    test::Rig rig;
    Transport transport;
    rig.processor.setPlayHead (&transport);

    // With an empty slot and a constant input, the right channel shows the lower half of the LFO's wave.
    rig.set ("Dry", 0.0f);
    rig.setText ("LFO Destination IR1-A", "Balance");
    rig.set ("LFO Amount IR1-A", 0.5f);
    rig.set ("LFO Enable IR1-A", 1.0f);
    rig.set ("LFO Sync IR1-A", 1.0f);
    rig.setText ("LFO Rate IR1-A", "1/4");
    rig.setText ("LFO Phase IR1-A", "90");

    auto constant = test::silence (2, rig.blockSize);
    juce::FloatVectorOperations::fill (constant.getWritePointer (1), 1.0f, rig.blockSize);

    // A tempo of 0 has to run like 120 bpm, which is 2 beats a second.
    for (const auto& [bpm, beatsPerSecond] : { std::pair { 90.0, 1.5 }, { 0.0, 2.0 } })
    {
        transport.position.setBpm (bpm);
        transport.position.setIsPlaying (true);
        rig.settle();

        // At 90 bpm, 0.3 s is beat 0.45 and 200000.3 s is beat 300000.45, so both expect a gain of
        // 1 + cos (162 degrees) = 0.049. A float near 300000 moves in steps of 1/32 and would miss
        // it.
        for (const auto seconds : { 0.2, 0.3, 7.25, 200000.3 })
        {
            transport.position.setTimeInSeconds (seconds);
            const auto output = rig.process (constant);

            // The last sample shows that the wave also moves on within a block.
            for (const auto i : { 0, rig.blockSize - 1 })
            {
                const auto beats = (seconds + i / rig.sampleRate) * beatsPerSecond;
                const auto wave = std::cos (juce::MathConstants<double>::twoPi * beats);
                EXPECT_NEAR (output.getSample (1, i), std::min (1.0, 1.0 + wave), 1.0e-4)
                    << bpm << " bpm, " << seconds << " s";
            }
        }
    }
}

TEST (Lfo, EachShapeHasItsCourse)
{
    using enum Lfo::Shape;

    // At an eighth, three eighths and seven eighths of a cycle.
    const std::pair<Lfo::Shape, std::array<double, 3>> cases[] = {
        { sine, { 0.7071, 0.7071, -0.7071 } },
        { triangle, { 0.5, 0.5, -0.5 } },
        { sawUp, { -0.75, -0.25, 0.75 } },
        { sawDown, { 0.75, 0.25, -0.75 } },
        { square, { 1.0, 1.0, -1.0 } },
        { halfCosineUp, { -0.9239, -0.3827, 0.9239 } },
        { halfCosineDown, { 0.9239, 0.3827, -0.9239 } },
        { exponentialUp, { -0.2686, 0.8846, 0.9999 } },
        { exponentialDown, { 0.2686, -0.8846, -0.9999 } },
    };

    // Each call starts a fresh LFO at the beginning of its cycle. The default frequency gives 800
    // samples a cycle at this rate, so sample 900 is an eighth into the second one.
    const auto renderCycles = [] (Lfo::Shape shape, size_t numCycles)
    {
        Lfo lfo;
        lfo.shape = shape;
        lfo.prepare (800.0);
        std::vector<float> wave (800 * numCycles);
        lfo.render (wave);
        return wave;
    };

    for (const auto& [shape, values] : cases)
        for (size_t point = 0; const auto sample : { 900, 1100, 1500 })
            EXPECT_NEAR (renderCycles (shape, 2)[sample], values[point++], 1.0e-3) << (int) shape;

    // unique() closes up runs of equal neighbours, so the distance to its result is the number of
    // held values. The last sample borders on the next cycle and is left out of the count.
    auto held = renderCycles (sampleAndHold, 10);
    held.resize (held.size() - 1);
    EXPECT_EQ (std::ranges::unique (held).begin() - held.begin(), 20) << "two values a cycle";

    // The steps must be small, but a wave that stands still would pass that too, hence the check
    // of its span.
    const auto drifting = renderCycles (randomShape, 50);
    EXPECT_LT (test::largestStep (drifting), 0.04f);
    EXPECT_GT (std::ranges::max (drifting) - std::ranges::min (drifting), 0.5f);
}

TEST (Lfo, OneThatFollowsAnotherSineGoesOnExactlyAsItWouldByItself)
{
    std::array<Lfo, 3> lfos; // The leader, its follower, and one alone.
    std::array<std::vector<float>, 3> waves;

    for (auto& lfo : lfos)
    {
        lfo.prepare (48000.0);
        lfo.setFrequency (3.0);
        lfo.setDepth (0.7f);
    }

    // Three blocks in the middle of both glides, which the follower takes from the leader.
    for (int block = 0; block < 3; ++block)
    {
        // Compared before the leader renders, since afterwards it is a block ahead of its
        // follower.
        ASSERT_EQ (lfos[1].getSineCourse(), lfos[0].getSineCourse());

        for (auto* lfo : { &lfos[0], &lfos[2] })
        {
            auto& wave = waves[(size_t) (lfo - lfos.data())];
            wave.resize (wave.size() + 300);
            // The span is taken after the resize, which may move the samples, and covers only the
            // new ones.
            lfo->render (std::span (wave).last (300));
        }

        // The follower renders nothing here: it takes the leader's state at the end of the block,
        // and its wave is the leader's.
        lfos[1].followSine (lfos[0]);
        waves[1] = waves[0];
    }

    // Then it goes its own way.
    for (auto* lfo : { &lfos[1], &lfos[2] })
    {
        lfo->setFrequency (5.0);
        auto& wave = waves[(size_t) (lfo - lfos.data())];
        wave.resize (wave.size() + 3000);
        lfo->render (std::span (wave).last (3000));
    }

    // Equal to the last bit, so phase and both glides must have been handed over whole.
    EXPECT_EQ (waves[1], waves[2]);
    lfos[0].shape = Lfo::Shape::triangle;
    EXPECT_FALSE (lfos[0].getSineCourse().has_value());
}
