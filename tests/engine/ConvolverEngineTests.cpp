/*
 * Checks a convolution engine from outside, by what it plays and what it reports. Each test starts
 * with an empty engine in the shared fixture, loads a response, sends audio through it in blocks,
 * and compares the result with direct convolution or with gains worked out by hand. A change of
 * shaping is prepared while audio goes on, so a test has to wait for isSettled() before it can
 * judge the new sound. The later tests limit the memory, count allocations, and let loads, stops
 * and resets race with the audio.
 */
#include "engine/ConvolverEngine.h"
#include "support/Sanitizers.h"

#include "core/LinearSmoother.h"
#include "support/AllocationCounter.h"
#include "support/Signals.h"
#include "support/Test.h"

#include <fstream>
#include <thread>

#include <sys/resource.h>
#include <unistd.h>

namespace
{
using namespace vortan;
using test::Audio;

constexpr double rate = 48000.0;
constexpr int blockSize = 240;
// 25 ms at 48 kHz, or five blocks: the length of one fade, out or in, around a change of shaping.
constexpr int fadeLength = 1200;

class Engine : public testing::Test, private juce::ChangeListener
{
protected:
    Engine() { engine.addChangeListener (this); }
    ~Engine() override { engine.removeChangeListener (this); }

    bool load (const Audio& ir, double irRate = rate)
    {
        return engine.loadImpulseResponse (ir, { irRate, rate, blockSize, 1.0 });
    }

    // Takes the audio by value and processes that copy in place, so callers keep their input for
    // comparison. The last call gets what is left: 1000 samples in blocks of 240 make four full
    // calls and one of 40.
    Audio render (Audio audio, int callLength = blockSize)
    {
        for (int done = 0; done < audio.getNumSamples(); done += callLength)
        {
            Audio block (audio.getArrayOfWritePointers(), 2, done, std::min (callLength, audio.getNumSamples() - done));
            engine.process (block, block.getNumSamples(), blend);
        }

        return audio;
    }

    static Audio ones (int length)
    {
        Audio audio (2, length);

        for (const auto channel : { 0, 1 })
            std::fill_n (audio.getWritePointer (channel), length, 1.0f);

        return audio;
    }

    /** Plays silence until the last shaping has been prepared and faded in. */
    void playUntilSettled()
    {
        // A failed ASSERT leaves this helper, not the test that called it. Blocks are rendered
        // while it waits, as a fade-out advances with the audio.
        ASSERT_TRUE (test::waitUntil (
            [this]
            {
                render (test::silence (2, 20 * blockSize));
                return engine.isSettled();
            }));

        // Being settled does not mean that the fade-in has been played, so two fade lengths of
        // silence follow.
        render (test::silence (2, 2 * fadeLength));
    }

    /** Checks what is heard of a burst of noise against direct convolution. */
    void expectToHear (const Audio& ir, float gain = 1.0f, int callLength = blockSize)
    {
        auto input = test::noise (2, 1000, 9);
        // As many zeros as the response is long are appended, so that the whole tail comes out and
        // is compared.
        input.setSize (2, ir.getNumSamples() + 1000, true, true);
        auto output = render (input, callLength);
        output.applyGain (1.0f / gain);

        for (const auto channel : { 0, 1 })
        {
            // A mono response serves both sides, as 1 % 1 is 0.
            const auto expected =
                test::convolve (test::channelOf (input, channel), test::channelOf (ir, channel % ir.getNumChannels()));
            EXPECT_LT (test::residualDecibels (test::channelOf (output, channel), expected), -120.0);
        }
    }

    /** It passes its input, for the reason given. A response that it could not prepare is still there. */
    void expectToConvolveNothing (ConvolverEngine::Problem problem)
    {
        EXPECT_FALSE (engine.isLoaded() || engine.isBusy());
        EXPECT_EQ (engine.getPreparedIR()->samples.getNumSamples(), 0);
        EXPECT_EQ (engine.getProgress(), ConvolverEngine::finishedProgress);
        EXPECT_EQ (engine.getProblem(), problem);
        // A refused response that is kept still reports its length, while an empty engine reports
        // zero, so a length above zero has to go together with a problem.
        EXPECT_EQ (engine.getOriginalSeconds() > 0.0, problem != ConvolverEngine::Problem::none);

        const auto input = test::noise (2, 1000, 9);
        EXPECT_LT (test::residualDecibels (render (input), input), -200.0);
    }

    void expectToBeEmpty() { expectToConvolveNothing (ConvolverEngine::Problem::none); }

    // Change messages arrive asynchronously, so pending ones are delivered first. Reading the flag
    // also clears it, so each call tells about the time since the one before.
    bool wasAnnounced()
    {
        test::deliverMessages();
        return std::exchange (announced, false);
    }

    const Audio room = test::decayingNoise (2, 30000, 1, 0.05f);
    ConvolverEngine engine;
    // At 1 the convolution alone is heard, at 0 the input alone.
    LinearSmoother blend { 1.0f };

private:
    void changeListenerCallback (juce::ChangeBroadcaster*) override { announced = true; }

    bool announced = false;
};

TEST_F (Engine, ConvolvesEachSideWhateverBlockSizeWasPromised)
{
    const auto mono = test::decayingNoise (1, 30000, 2);

    // The promised length may be negative, zero, far below what is sent or far above it; the
    // output has to match all the same.
    for (const auto& [promised, sent] :
         { std::pair { -1, 100 }, { 0, 1 }, { 3, 3 }, { 257, 257 }, { 64, 5000 }, { INT_MAX, 16384 } })
    {
        for (const auto* ir : { &room, &mono })
        {
            SCOPED_TRACE (promised);
            ASSERT_TRUE (engine.loadImpulseResponse (*ir, { rate, rate, promised, 1.0 }));
            expectToHear (*ir, 1.0f, sent);
        }
    }
}

TEST_F (Engine, DescribesTheLoadedResponseInASnapshotThatOutlivesIt)
{
    const auto ir = ones (100);
    engine.setIRParameters ({ .end = 0.5f });
    // The 100 samples at 24 kHz become 200 at 48 kHz, of which the end at 0.5 keeps 100. The
    // original duration still counts the whole response: 100 / 24000 s, about 4.2 ms.
    ASSERT_TRUE (engine.loadImpulseResponse (ir, { rate / 2, rate, blockSize, -1.0 }));

    EXPECT_TRUE (wasAnnounced());
    EXPECT_TRUE (engine.isSettled());
    EXPECT_DOUBLE_EQ (engine.getOriginalSeconds(), 100 / (rate / 2));
    EXPECT_DOUBLE_EQ (engine.getGainFactor(), 0.1);
    EXPECT_EQ (engine.getIRSampleRate(), rate / 2);
    EXPECT_EQ (engine.getPreparedLength(), 100);

    // Taken before stop() and read after it, so the snapshot must keep its samples alive on its
    // own.
    const auto snapshot = engine.getPreparedIR();
    engine.stop();

    EXPECT_EQ (snapshot->sampleRate, rate);
    EXPECT_DOUBLE_EQ (snapshot->gainFactor, 0.1);
    // 0.05 is the gain factor of 0.1 times the rate ratio of 24000 / 48000: with twice as many
    // samples, each must be half as high for the same sum.
    EXPECT_NEAR (snapshot->samples.getSample (1, 50), 0.05f, 1.0e-6f);
}

TEST_F (Engine, PassesItsInputOnlyWhileEmpty)
{
    engine.stop();
    EXPECT_FALSE (wasAnnounced());
    expectToBeEmpty();

    ASSERT_TRUE (load (room));
    EXPECT_TRUE (wasAnnounced());
    engine.stop();
    EXPECT_TRUE (wasAnnounced());
    expectToBeEmpty();

    ASSERT_TRUE (load (room));
    engine.stop();
    ASSERT_TRUE (load (room));
    expectToHear (room);
}

TEST_F (Engine, ASilentResponseIsHeardAsSilence)
{
    auto leftOnly = test::impulse (2, 10);
    leftOnly.clear (1, 0, 10);
    ASSERT_TRUE (load (leftOnly));

    const auto output = render (ones (1000));
    EXPECT_NEAR (output.getSample (0, 999), 1.0f, 1.0e-6f);
    // A silent channel must give exact zeros, not the unprocessed input that an empty engine
    // passes.
    EXPECT_EQ (output.getMagnitude (1, 0, 1000), 0.0f);

    engine.setIRParameters ({ .gain = 0.0f });
    playUntilSettled();
    EXPECT_EQ (render (ones (1000)).getMagnitude (0, 1000), 0.0f);
}

TEST_F (Engine, BlendsBetweenTheInputAndItsConvolution)
{
    engine.setIRParameters ({ .phaseInvert = true });
    ASSERT_TRUE (load (test::impulse (1, 1)));
    // The inverted impulse gives -1 and the input 1, so the output climbs from -1 to 1 while the
    // blend falls over 480 samples, or 10 ms. At i = 239 both weigh the same and the sum is 0.
    blend.reset (rate);
    blend.setTarget (0.0f);

    const auto output = render (ones (1000));

    for (int i = 0; i < 1000; ++i)
        ASSERT_NEAR (output.getSample (1, i), std::min (1.0, -1.0 + 2.0 * (i + 1) / 480), 1.0e-4) << i;
}

TEST_F (Engine, RefusesWhatItCannotPrepareAndKeepsOnlyWhatMightFitAnotherShaping)
{
    using enum ConvolverEngine::Problem;

    // A response without samples, with three channels, or with a rate of zero or NaN is not kept.
    // At 1 Hz the 30000 samples would become 1.44e9 at 48 kHz; at 1.0e-300 Hz the count would be
    // 1.44e309, which overflows a double.
    const std::tuple<Audio, double, ConvolverEngine::Problem> cases[] {
        { Audio (2, 0), rate, none }, { test::impulse (3, 10), rate, none },
        { room, 0.0, none },          { room, std::nan (""), none },
        { room, 1.0, tooLong },       { room, 1.0e-300, tooLong }
    };

    for (const auto& [ir, irRate, problem] : cases)
    {
        ASSERT_TRUE (load (room));
        EXPECT_FALSE (load (ir, irRate)) << irRate;
        expectToConvolveNothing (problem);
    }
}

TEST_F (Engine, SurvivesRunningOutOfMemoryAtAnyStep)
{
#if IS_SANITIZED
    GTEST_SKIP() << "The sanitizers end the program when an allocation fails";
#endif

    constexpr int length = 10'000'000; // Too large for the allocator to keep in reserve.
    const auto ir = ones (length);
    rlimit original {};
    getrlimit (RLIMIT_AS, &original);

    // Room for no copy of the response, for the loaded one, and for the shaped one but not its spectra.
    for (const auto copies : { 0.5, 1.5, 2.5 })
    {
        ASSERT_TRUE (load (room));

        // The first number in statm is the size of the address space in pages, which is what
        // RLIMIT_AS limits. One copy of the response takes 2 * 10,000,000 * 4 bytes, or 80 MB, so
        // the three rounds leave 40, 120 and 200 MB.
        double pagesInUse = 0.0;
        std::ifstream ("/proc/self/statm") >> pagesInUse;
        const rlimit tight { (rlim_t) (pagesInUse * getpagesize() + copies * 2 * length * sizeof (float)),
                             original.rlim_max };

        setrlimit (RLIMIT_AS, &tight);
        const auto wasLoaded = load (ir);
        // Lifted before the checks run, since a failing check needs memory for its message.
        setrlimit (RLIMIT_AS, &original);

        // Once it has a copy of its own, it keeps it, and prepares it when the shaping changes.
        const auto hasCopy = copies > 1.0;
        EXPECT_FALSE (wasLoaded) << copies;
        expectToConvolveNothing (hasCopy ? ConvolverEngine::Problem::outOfMemory : ConvolverEngine::Problem::none);

        engine.setIRParameters ({ .gain = 0.5f });
        playUntilSettled();
        EXPECT_EQ (engine.isLoaded(), hasCopy) << copies;
        engine.setIRParameters ({});
    }
}

TEST_F (Engine, KeepsItsResponseWhenAShapingWouldMakeItTooLong)
{
    // Just over an eighth of the maximum, so an eightfold stretch ends one to eight samples above
    // it.
    const auto ir = test::impulse (1, ConvolverEngine::maxResponseLength / 8 + 1);
    ASSERT_TRUE (load (ir));

    engine.setIRParameters ({ .pitch = 0.0f });
    playUntilSettled();

    EXPECT_EQ (engine.getPreparedLength(), ir.getNumSamples());
    expectToHear (test::impulse (1, 1));
}

TEST_F (Engine, HidesAChangeOfShapingBehindTwoFades)
{
    ASSERT_TRUE (load (test::impulse (1, 1)));
    ASSERT_TRUE (wasAnnounced());
    engine.setIRParameters ({ .gain = 2.0f });

    // The fade-out starts 480 samples after the change. With a one-sample response the output is
    // the fade itself: 1 up to i = 480, 0.5 at 1080 and 0 from 1680 on.
    constexpr int settlingLength = 480;
    const auto before = render (ones (settlingLength + fadeLength + blockSize));

    for (int i = 0; i < before.getNumSamples(); ++i)
        ASSERT_NEAR (before.getSample (0, i), std::clamp (1.0 - (i - settlingLength) / (double) fadeLength, 0.0, 1.0),
                     1.0e-5)
            << i;

    ASSERT_TRUE (test::waitUntil ([this] { return engine.isSettled(); }));
    EXPECT_TRUE (wasAnnounced());
    const auto after = render (ones (2 * fadeLength));

    for (int i = 0; i < after.getNumSamples(); ++i)
        ASSERT_NEAR (after.getSample (0, i), 2.0 * std::min (1.0, i / (double) fadeLength), 1.0e-5) << i;
}

TEST_F (Engine, IgnoresChangesThatCannotBeHeard)
{
    ASSERT_TRUE (load (room));

    engine.setIRParameters ({ .pitch = std::nanf (""), .end = 7.0f, .filter = { false, 3, 500.0f, 0.9f } });
    // Has to hold at once, without waiting: none of these values may start a new preparation.
    EXPECT_TRUE (engine.isSettled());
    expectToHear (room);
}

TEST_F (Engine, PreparesAChangeWhileNoBlocksArrive)
{
    ASSERT_TRUE (load (room));
    engine.setIRParameters ({ .gain = 0.5f });

    ASSERT_TRUE (test::waitUntil ([this] { return engine.isSettled(); }));
    // Halving a float of this size is exact, so the samples can be compared for equality.
    EXPECT_EQ (engine.getPreparedIR()->samples.getSample (0, 5), 0.5f * room.getSample (0, 5));
    expectToHear (room, 0.5f);
}

TEST_F (Engine, AResetClearsTheTailAndLosesNoChange)
{
    ASSERT_TRUE (load (room));
    render (test::noise (2, 20000, 4));
    engine.resetConvolvers();
    EXPECT_EQ (render (test::silence (2, 30000)).getMagnitude (0, 30000), 0.0f);

    engine.setIRParameters ({ .gain = 2.0f });
    // Sample 960 is 480 into a fade of 1200, so the reset comes when the gain has fallen to 0.6.
    render (test::silence (2, 4 * blockSize)); // into the fade-out
    engine.resetConvolvers();
    playUntilSettled();
    expectToHear (room, 2.0f);
}

TEST_F (Engine, TheAudioThreadAllocatesNothingEvenAcrossASwap)
{
    ASSERT_TRUE (load (room));
    auto block = test::noise (2, blockSize, 1);
    const test::AllocationCounter allocations;

    engine.setIRParameters ({ .reverse = true });

    // Unsettled blocks count for nothing, so the loop runs past the swap, however long the
    // preparation takes, and then for 200 settled blocks, one second, which leaves room for the
    // fade-in.
    for (int settledBlocks = 0; settledBlocks < 200; settledBlocks += engine.isSettled() ? 1 : 0)
        engine.process (block, blockSize, blend);

    engine.resetConvolvers();
    engine.process (block, blockSize, blend);
    EXPECT_EQ (allocations.getCount(), 0u);

    engine.stop();
    EXPECT_GT (allocations.getCount(), 0u) << "the counter does not count";
}

TEST_F (Engine, TheLastWordWinsWhenLoadsChangesStopsAndResetsRaceWithTheAudio)
{
    std::atomic<bool> loadersAreDone { false };
    // A plain float is enough: the audio thread writes it, and this thread reads it after join(),
    // which orders the two.
    auto lastGain = 1.0f;

    const auto loadAndStop = [this] (int seed)
    {
        juce::Random random (seed);

        for (int round = 0; round < 30; ++round)
        {
            // A stop is followed by a load in the same round, so a response is loaded at the end
            // however the two threads interleave.
            if (random.nextInt (3) == 0)
                engine.stop();

            engine.setTailBlockSetting (512 << random.nextInt (5));
            EXPECT_TRUE (load (room));
            juce::Thread::sleep (random.nextInt (30));
            engine.resetConvolvers();
            EXPECT_TRUE (test::isFinite (engine.getPreparedIR()->samples));
        }
    };

    const auto play = [&]
    {
        for (int round = 0; ! loadersAreDone; ++round)
        {
            lastGain = (float) (1 << (round % 5));
            engine.setIRParameters ({ .gain = lastGain });
            EXPECT_TRUE (test::isFinite (render (test::noise (2, (1 + round % 20) * blockSize, round))));
        }
    };

    std::thread audio (play), firstLoader (loadAndStop, 1), secondLoader (loadAndStop, 2);
    firstLoader.join();
    secondLoader.join();
    // Set before audio.join(), which would otherwise wait for ever.
    loadersAreDone = true;
    audio.join();

    playUntilSettled();
    // Settling may render as little as 7200 samples of silence, less than the 30000 of the
    // response, so the reset removes what is left of the earlier noise.
    engine.resetConvolvers();
    expectToHear (room, lastGain);
}
} // namespace
