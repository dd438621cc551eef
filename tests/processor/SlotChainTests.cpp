/*
 * Measures what one slot does to an impulse, a tone or noise and compares it with results worked
 * out by hand. The equaliser and filter tests share expectResponse(), which takes the gains of a
 * measured response at a few frequencies and holds them against a transfer function written in
 * terms of warped(). The other tests listen for what must not be there, such as old tails and
 * ringing after a switch, and check levels, delays and fades sample by sample.
 */
#include "support/Rig.h"
#include "support/Test.h"

#include <complex>

namespace
{
using Complex = std::complex<double>;

// All lie below half of 44100 Hz, the lowest rate used here, and 1000 Hz falls right on the
// filter's cutoff and the middle band.
constexpr double testFrequencies[] = { 30.0, 200.0, 900.0, 1000.0, 4000.0, 15000.0 };

/** The analogue frequency variable that the bilinear transform gives a frequency, 1 being the filter's own. */
Complex warped (double hertz, double ownHertz, double sampleRate)
{
    // The bilinear transform bends the frequency axis by this tangent. Dividing by the tangent of
    // the filter's own frequency puts that frequency at exactly s = j at any sample rate.
    const auto tangent = [=] (double f) { return std::tan (juce::MathConstants<double>::pi * f / sampleRate); };
    return { 0.0, tangent (hertz) / tangent (ownHertz) };
}

void expectResponse (test::Rig& rig, const std::function<Complex (double hertz)>& getExpected)
{
    // Half a second, long enough for the ringing of the lowest band at 40 Hz to end within the
    // measurement.
    const auto response = rig.measureWetResponse ((int) rig.sampleRate / 2);

    for (const auto hertz : testFrequencies)
        for (int channel = 0; channel < 2; ++channel)
            EXPECT_NEAR (test::gainAt (test::channelOf (response, channel), hertz, rig.sampleRate),
                         std::abs (getExpected (hertz)), 2.0e-4)
                << hertz << " Hz";
}
} // namespace

TEST (SlotChain, TheEqualiserHasItsClosedFormResponse)
{
    const struct
    {
        const char* name;
        double hertz, q, gainDb;
    } bands[] = { { "HighPass", 40.0, 1.5, 0.0 },
                  { "Band1", 200.0, 2.0, 9.0 },
                  { "Band2", 1000.0, 0.5, -12.0 },
                  { "Band3", 5000.0, 6.0, 4.0 },
                  { "LowPass", 12000.0, 0.6, 0.0 } };

    // At 44100 Hz the warping bends the upper bands strongly, at 192000 Hz hardly at all.
    for (const auto rate : { 44100.0, 192000.0 })
    {
        test::Rig rig (rate);

        for (const auto& band : bands)
        {
            const auto stem = juce::String ("EQ ") + band.name;
            rig.setText (stem + " Freq 1", juce::String (band.hertz));
            rig.setText (stem + " Q 1", juce::String (band.q));

            // Only the peaks have a gain to set; for the passes 0 dB makes the factor a equal to 1
            // below.
            if (band.gainDb != 0.0)
                rig.setText (stem + " Gain 1", juce::String (band.gainDb));
        }

        expectResponse (rig,
                        [&] (double hertz)
                        {
                            Complex product = 1.0;

                            for (const auto& band : bands)
                            {
                                // The loop variable has to stay a reference, since the numerator
                                // is chosen by the band's address. At its own frequency s = j, a
                                // peak comes to a * a, so 9 dB gives 10^(9 / 20) = 2.82.
                                const auto s = warped (hertz, band.hertz, rate);
                                const auto a = std::pow (10.0, band.gainDb / 40.0);
                                const auto numerator = &band == &bands[0]   ? s * s
                                                       : &band == &bands[4] ? 1.0
                                                                            : s * s + s * a / band.q + 1.0;
                                product *= numerator / (s * s + s / (a * band.q) + 1.0);
                            }

                            return product;
                        });

        // Between 0 and 1 a switch is what its text says.
        for (const auto off : { 0.3f, 0.0f })
        {
            rig.set ("EQ Enable 1", off);
            ASSERT_EQ (rig.parameter ("EQ Enable 1").getCurrentValueAsText(), "off");
            expectResponse (rig, [] (double) { return 1.0; });
        }
    }
}

TEST (SlotChain, EveryFilterTypeHasItsClosedFormResponseInEveryPosition)
{
    test::Rig rig;
    rig.processor.settings.autoGain = false;
    // The silence after the impulse gives the filter room to ring when it works on the response
    // itself.
    rig.load (0, test::impulse (2, 12000));
    rig.set ("Filter Enable IR1", 1.0f);
    rig.setText ("Filter Cutoff IR1", "1000");
    rig.set ("Filter Resonance IR1", 0.6f);

    for (const auto* position : { "Pre IR", "IR", "Post IR" })
    {
        for (int type = 0; type < 8; ++type)
        {
            SCOPED_TRACE (testing::Message() << position << ", type " << type);
            rig.setText ("Filter Mode IR1", position);
            rig.set ("Filter Type IR1", (float) type / 7.0f);

            expectResponse (rig,
                            [&] (double hertz)
                            {
                                const auto s = warped (hertz, 1000.0, rig.sampleRate);
                                const auto damping = 2.0 * (1.0 - 0.6 * 0.98);
                                // Types come in pairs of low-pass, high-pass, band-pass and notch,
                                // first with two poles and then with four. Type 5 takes the third
                                // numerator and, having four poles, squares the whole fraction.
                                const Complex numerators[] = { 1.0, s * s, damping * s, s * s + 1.0 };
                                return std::pow (numerators[type / 2] / (s * s + damping * s + 1.0), 1 + type % 2);
                            });
        }
    }
}

TEST (SlotChain, BothStagesOfAFourPoleFilterComeInOverTheSameTenMilliseconds)
{
    test::Rig rig;
    rig.set ("Dry", 0.0f);
    rig.setText ("Filter Type IR1", "LowPass 4-pole");
    rig.set ("Filter Cutoff IR1", 0.0f);
    rig.prepare();

    // Each stage takes all of this tone out of its share.
    const auto tone = test::sine (2, 600, rig.sampleRate / 4.0, rig.sampleRate, 1.0f);
    // Switched on after prepare(), so that the filter fades in instead of being there from the
    // first sample.
    rig.set ("Filter Enable IR1", 1.0f);
    const auto output = rig.process (tone);

    // A tone at a quarter of the sample rate peaks at every fourth sample from 1 on, so these show
    // the gain directly. Both stages let through 1 - (i + 1) / 480, and their product is the
    // square: about 0.254 at sample 237. Stages that came in one after the other would not follow
    // it.
    for (int i = 1; i < 600; i += 4)
        ASSERT_NEAR (output.getSample (0, i), juce::square (std::max (0.0, 1.0 - (i + 1) / 480.0)), 0.005) << i;
}

TEST (SlotChain, ASlotThatResumesDoesNotBringBackTheTailThatItBrokeOff)
{
    using Interruption = std::function<void (test::Rig&, bool)>;

    // The bypass switches work the other way round from their names: 0 bypasses and 1 lets the
    // slot work.
    const std::pair<const char*, Interruption> cases[] = {
        { "bypass", [] (auto& rig, bool on) { rig.set ("Bypass", on ? 0.0f : 1.0f); } },
        { "slot bypass", [] (auto& rig, bool on) { rig.set ("IR Bypass 2", on ? 0.0f : 1.0f); } },
        { "mode", [] (auto& rig, bool on) { rig.setText ("Convolution Mode", on ? "SINGLE" : "SERIAL"); } },
        { "preview", [] (auto& rig, bool on) { rig.processor.setPreview (1, on); } },
    };

    for (const auto& [name, interrupt] : cases)
    {
        test::Rig rig;
        rig.setText ("Convolution Mode", "SERIAL");
        rig.setText ("Pre-Delay 2", "100");
        rig.load (1, test::decayingNoise (2, 30000, 1));
        rig.process (test::noise (2, 20000, 2));

        interrupt (rig, true);
        // 2400 samples are fewer than the 4800 of the pre-delay and far fewer than the response,
        // so a tail that was merely paused would still have most of its length to play.
        rig.process (test::silence (2, 2400));
        interrupt (rig, false);

        EXPECT_EQ (rig.process (test::silence (2, 30000)).getMagnitude (0, 30000), 0.0f) << name;
        // A slot that stayed silent for good would pass the line above. 6000 samples reach past
        // the pre-delay into the response.
        EXPECT_GT (rig.measureWetResponse (6000).getMagnitude (0, 6000), 0.01f) << name;
    }
}

TEST (SlotChain, AFilterThatIsSwitchedOnAgainDoesNotRingWithWhatItLastHeard)
{
    test::Rig rig;
    rig.set ("EQ Band1 Gain 1", 1.0f);
    rig.setText ("Filter Cutoff IR1", "200");

    for (const auto* name : { "EQ Enable 1", "Filter Enable IR1" })
    {
        // The noise goes on for 50 ms after the switch goes off, longer than the fade, so the
        // stage is fully out before it returns.
        for (const auto value : { 1.0f, 0.0f })
        {
            rig.set (name, value);
            rig.process (test::noise (2, 2400, 1));
        }

        rig.set (name, 1.0f);
        EXPECT_EQ (rig.process (test::silence (2, 2400)).getMagnitude (0, 2400), 0.0f) << name;
        rig.set (name, 0.0f);
    }

    // While it works on the response, the filter hears none of the signal either.
    rig.set ("Filter Enable IR1", 1.0f);

    for (const auto* mode : { "Pre IR", "Post IR" })
    {
        for (const auto* text : { mode, "IR" })
        {
            rig.setText ("Filter Mode IR1", text);
            rig.process (test::noise (2, 2400, 1));
        }

        // Back in the signal path, the filter must not go on from the state it had before it moved
        // to the response.
        rig.setText ("Filter Mode IR1", mode);
        EXPECT_EQ (rig.process (test::silence (2, 2400)).getMagnitude (0, 2400), 0.0f) << mode;
    }
}

TEST (SlotChain, OnlyTheWetSignalIsDelayedScaledAndBalanced)
{
    test::Rig rig;
    rig.setText ("Pre-Delay 1", "500");
    rig.set ("Output 1", 0.75f);
    rig.set ("Balance 1", 0.25f);
    rig.set ("Mix 1", 0.8f);
    rig.set ("Wet", 0.25f);

    auto expected = test::silence (2, 25000);

    // A balance of 0.25 leaves the left channel alone and halves the right.
    for (const auto& [channel, balanceGain] : { std::pair { 0, 1.0f }, { 1, 0.5f } })
    {
        // The slot's unprocessed share of 0.2 arrives at once and takes only the overall wet gain,
        // which makes 0.05. The rest comes 500 ms later with the output gain of 2.5: 0.5 on the
        // left and 0.25 on the right.
        expected.setSample (channel, 0, 0.25f * 0.2f);
        expected.setSample (channel, 24000, 0.25f * 0.8f * 2.5f * balanceGain);
    }

    EXPECT_LT (test::residualDecibels (rig.measureWetResponse (25000), expected), -120.0);
}

TEST (SlotChain, ABypassedSlotPassesItsInputUnlessItIsMuted)
{
    const struct
    {
        const char* mode;
        bool mutes;
        // Muting silences a single slot, but in series the slot must still pass its input on or
        // the chain would break. In parallel the other slot, which is empty, still passes its
        // half.
        float gain;
    } cases[] = {
        { "SINGLE", false, 1.0f }, { "SINGLE", true, 0.0f }, { "SERIAL", true, 1.0f }, { "PARALLEL MIX", true, 0.5f }
    };

    test::Rig rig;
    rig.load (0, test::decayingNoise (2, 1000, 1));
    rig.set ("IR Bypass 1", 0.0f);

    for (const auto& c : cases)
    {
        rig.setText ("Convolution Mode", c.mode);
        rig.processor.settings.muteIRWhenBypassed = c.mutes;
        EXPECT_EQ (rig.measureWetResponse (1000).getMagnitude (0, 1000), c.gain) << c.mode;
    }
}
