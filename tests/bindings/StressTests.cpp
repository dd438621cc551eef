// What validators and careless hosts do. Nothing may crash, hang or come out non-finite, and the sanitizers, under
// which scripts/check runs this too, watch for the rest. VYRMOTH_STRESS_SEED chooses another run.

#include "bindings/BuiltPlugin.h"
#include "bindings/Settling.h"
#include "bindings/hosting/HostWindow.h"
#include "services/GlobalSettings.h"
#include "services/UserSettings.h"

namespace test
{
namespace
{
// Returns a copy, so the options may be a temporary; they must not be empty, as nextInt() needs a
// bound above zero.
template <typename Options>
auto pick (juce::Random& random, const Options& options)
{
    return std::data (options)[random.nextInt (static_cast<int> (std::size (options)))];
}

void automate (host::HostedPlugin& plugin, juce::Random& random, int numChanges)
{
    using Limits = std::numeric_limits<double>;
    // About half of the changes draw from here, and 0 and 1 appear twice each, so about a fifth of
    // all changes land exactly on an end of the range. 1.0e-40 is denormal as a float.
    constexpr std::array extremes {
        0.0, 1.0, 0.0, 1.0, -1.0, 2.0, 1.0e-40, 1.0e30, Limits::infinity(), Limits::quiet_NaN()
    };

    for (int i = 0; i < numChanges; ++i)
        plugin.setValue (random.nextInt (plugin.getNumParameters()),
                         random.nextBool() ? random.nextDouble() : pick (random, extremes));
}

/** One block of a length that may exceed the promised maximum, with a transport that is absent or jumps about. */
void playOddBlock (host::HostedPlugin& plugin, juce::Random& random, int maxBlockSize)
{
    // With a maximum of 480 the last choice is 1441 samples, and the two equal ones make ordinary
    // lengths likelier.
    const auto length = pick (random, std::array { 0, 1, maxBlockSize, 1 + random.nextInt (maxBlockSize),
                                                   1 + random.nextInt (maxBlockSize), 3 * maxBlockSize + 1 });

    const host::Transport transport { random.nextBool(), pick (random, std::array { 0.0, 0.001, 120.0, 999.0, -60.0 }),
                                      pick (random, std::array { 0.0, -4.0, 1.0e6 }) + random.nextDouble() };

    // Even for an empty block, each channel has memory of its own.
    const auto level = pick (random, std::array { 0.0f, 1.0e-30f, 0.5f, 0.5f, 100.0f });
    auto memory = noise (4, length + 1, random.nextInt(), level);
    const Audio input (memory.getArrayOfWritePointers(), 2, length);
    // Half the time the output is the input's own memory, as with hosts that process in place;
    // otherwise it is the third and fourth channel, which hold noise of their own beforehand.
    Audio output (memory.getArrayOfWritePointers() + (random.nextBool() ? 0 : 2), 2, length);

    plugin.process (input, output, random.nextBool() ? std::optional (transport) : std::nullopt);
    EXPECT_TRUE (isFinite (output));
}

// Gives each test one source of chance, response files to load and states to recall. Threads get
// dice of their own seeded from it, so the shared one is used on the test's thread alone.
class Stress : public InEachFormat
{
protected:
    /** States with every parameter at random, and responses of every kind, in the slots and in the snapshots. */
    std::vector<juce::MemoryBlock> makeStates()
    {
        constexpr int numStates = 6;

        const auto plugin = load();
        std::vector<juce::MemoryBlock> states;
        juce::StringArray snapshots;

        for (int i = 0; i < numStates; ++i)
        {
            loadResponses (*plugin, pick (random, responses), pick (random, responses));
            automate (*plugin, random, 300);
            set (*plugin, { { "Bypass", "on" }, { "IR Bypass 1", "on" } });

            auto tree = plugin->saveStateXml();
            // Left in, it would nest all earlier snapshots, encoded again, in each new one. As it
            // is, the first state holds one snapshot and the last holds six.
            tree.removeAttribute ("Snapshot");
            snapshots.add (juce::Base64::toBase64 (tree.toString()));
            tree.setAttribute ("Snapshot", snapshots.joinIntoString ("|"));
            plugin->loadStateXml (tree);
            states.push_back (plugin->saveState());
        }

        return states;
    }

    /** Repeats a deed on a thread of its own, with dice of its own, until the thread is destroyed. */
    std::jthread keepDoing (int pauseMs, std::function<void (juce::Random&)> deed)
    {
        // The seed is drawn on the calling thread, before the new one starts. Destruction asks for
        // a stop and joins, so it waits for the current deed and pause, and whatever a deed refers
        // to must live longer than the thread.
        return std::jthread (
            [=, dice = juce::Random (random.nextInt64())] (std::stop_token stop) mutable
            {
                for (; ! stop.stop_requested(); juce::Thread::sleep (pauseMs))
                    deed (dice);
            });
    }

    juce::Random random { juce::SystemStats::getEnvironmentVariable ("VYRMOTH_STRESS_SEED", "1").getLargeIntValue() };

    // Besides one, two and four channels at rates from 8 to 96 kHz, there are three channels, a
    // layout to be refused, and an empty File, for no response.
    const std::array<juce::File, 5> responses { writeAudio ("mono.wav", decayingNoise (1, 300, 1), 8000.0),
                                                writeAudio ("stereo.flac", decayingNoise (2, 20000, 2), 44100.0, 24),
                                                writeAudio ("quad.aiff", decayingNoise (4, 9000, 3), 96000.0, 16),
                                                writeAudio ("unusable.wav", decayingNoise (3, 10, 4), hostRate),
                                                juce::File() };
};

RUN_IN_EACH_FORMAT (Stress);

TEST_P (Stress, AutomationStatesAndEditorsAllAtOnceDuringPlayback)
{
    constexpr int numRounds = 4, blocksPerRound = 300;

    const auto states = makeStates();
    const auto plugin = load();
    plugin->activate (hostRate, hostBlock);

    std::atomic<int> numBlocks { 0 };

    // Declared last, so that on any return, a failed ASSERT included, the threads are joined
    // before the counter, plug-in and states they use are destroyed. Only the first one processes
    // audio, so blocks never overlap.
    const std::array threads {
        keepDoing (1, [&] (auto& dice) { playOddBlock (*plugin, dice, hostBlock), ++numBlocks; }),
        keepDoing (2, [&] (auto& dice) { automate (*plugin, dice, 3); }),
        keepDoing (40, [&] (auto& dice) { automate (*plugin, dice, 100); }),
        keepDoing (90, [&] (auto& dice)
                   { plugin->loadState (dice.nextBool() ? plugin->saveState() : pick (dice, states)); }),
    };

    for (int round = 0; round < numRounds; ++round)
    {
        const auto window = round % 2 == 1 ? std::make_unique<host::HostWindow> (*plugin) : nullptr;

        // The end is fixed when the condition is made: a round entered at block 700 lasts until
        // block 1000. Meanwhile getText() walks through the parameters as the count grows.
        ASSERT_TRUE (idleUntil (*plugin,
                                [&, end = numBlocks + blocksPerRound]
                                {
                                    plugin->getText (numBlocks % plugin->getNumParameters());
                                    return numBlocks >= end;
                                }));
    }
}

TEST_P (Stress, ActivationCyclesThroughEveryRateLayoutAndBlockSize)
{
    const auto states = makeStates();
    const auto plugin = load();

    // Jumps up and down between distant rates, repeats 44100 without a change and ends on a
    // fraction.
    for (const auto rate : { 8000.0, 384000.0, 11025.0, 192000.0, 22050.0, 96000.0, 44100.0, 44100.0, 47999.5 })
    {
        const auto maxBlockSize = pick (random, std::array { 1, 17, 64, 480, 1024, 8192 });

        ASSERT_TRUE (
            plugin->setLayout (pick (random, std::array<host::Layout, 3> { { { 1, 1 }, { 1, 2 }, { 2, 2 } } })));
        plugin->activate (rate, maxBlockSize);

        for (int block = 0; block < 60; ++block)
        {
            if (random.nextInt (25) == 0)
                plugin->loadState (pick (random, states));

            automate (*plugin, random, 4);
            playOddBlock (*plugin, random, maxBlockSize);
        }

        plugin->deactivate();
        plugin->loadState (pick (random, states));
    }
}

TEST_P (Stress, SixteenInstancesPlayAndLeaveInAnyOrder)
{
    // Members are destroyed in reverse order: first the audio, then the window, then the plug-in.
    // Another order would leave a thread or a window with a dead plug-in.
    struct Track
    {
        std::unique_ptr<host::HostedPlugin> plugin;
        std::unique_ptr<host::HostWindow> window;
        std::unique_ptr<AudioThread> audio;
    };

    constexpr int numTracks = 16, numEditors = 3;

    const auto states = makeStates();
    std::vector<std::unique_ptr<Track>> tracks;

    for (int i = 0; i < numTracks; ++i)
    {
        auto& track = *tracks.emplace_back (std::make_unique<Track> (load()));
        track.plugin->activate (hostRate, hostBlock);
        track.plugin->loadState (pick (random, states));
        track.window = i < numEditors ? std::make_unique<host::HostWindow> (*track.plugin) : nullptr;
    }

    for (auto& track : tracks)
        track->audio = std::make_unique<AudioThread> (*track->plugin);

    while (! tracks.empty())
    {
        const auto leaving = tracks.begin() + random.nextInt (static_cast<int> (tracks.size()));
        const auto& audio = *(*leaving)->audio;

        // Idle work is done through whichever track is in front, while the one about to leave
        // plays ten more blocks, so it is taken away in mid-play and the rest go on.
        ASSERT_TRUE (idleUntil (*tracks.front()->plugin, [&, end = audio.getNumBlocksPlayed() + 10]
                                { return audio.getNumBlocksPlayed() >= end; }));
        tracks.erase (leaving);
    }
}

TEST_P (Stress, AnInstanceIsDestroyedDuringALoadOrAPreparation)
{
    const auto longResponse = writeAudio ("long.wav", decayingNoise (4, 200000, 1), 44100.0);

    // The slot fades out for five blocks before the work starts.
    for (const auto numBlocks : { 0, 4, 7, 9, 14, 40 })
    {
        // Either a long file is loaded over a short response, or a pitch change makes the plug-in
        // prepare the response of 20000 samples anew.
        for (const auto isLoad : { true, false })
        {
            const auto plugin = load();
            loadResponses (*plugin, isLoad ? responses[0] : responses[1]);
            plugin->activate (hostRate, hostBlock);

            if (isLoad)
                loadResponses (*plugin, longResponse);
            else
                set (*plugin, { { "Pitch 1", "-36" } });

            // Given the five blocks of fading, 0 and 4 end before the work starts and 7 soon
            // after; the sleep of up to 9 ms varies the moment further. The instance is destroyed
            // at the end of each pass.
            EXPECT_TRUE (isFinite (play (*plugin, noise (2, numBlocks * hostBlock, 1))));
            juce::Thread::sleep (random.nextInt (10));
        }
    }
}

TEST_P (Stress, AnInstanceIsDestroyedDuringARenderOrAnExport)
{
    // Positions are pixels of a window at baseSize, which is why the test waits for that size
    // before it clicks.
    struct Job
    {
        const char* name;
        juce::Point<int> tab, startButton;
        juce::File result;
    };

    const auto synthesised = GlobalSettings::getTempFolder().getChildFile ("VyrTempIR.wav");
    const Job generation { "generation", { 442, 69 }, { 1024, 549 }, synthesised },
        simulation { "simulation", { 540, 69 }, { 1024, 549 }, synthesised };
    const Job exporting { "export", { 937, 69 }, { 1010, 595 }, ExportSettings::getDefaultFile() };
    constexpr juce::Point linkButton { 229, 69 };

    const auto response = writeAudio ("long.wav", decayingNoise (2, 200000, 1), 44100.0);

    for (const auto& job : { generation, simulation, exporting })
    {
        // The second time the job may finish, which shows that these positions still start it.
        for (const auto mayFinish : { false, true })
        {
            // A result left from an earlier pass would end the wait for a finished job at once;
            // generation and simulation even share one file. JUCE also returns true when there was
            // none to delete.
            ASSERT_TRUE (job.result.deleteFile());

            const auto plugin = load();
            loadResponses (*plugin, response);
            plugin->activate (hostRate, hostBlock);

            host::HostWindow window (*plugin);
            ASSERT_TRUE (settlesAt (*plugin, window, baseSize));

            // Clicks arrive in order, so the last one tells when the job has started.
            for (const auto position : { job.tab, job.startButton, linkButton })
                window.click (position);

            ASSERT_TRUE (idleUntil (*plugin, [&, link = plugin->findParameter ("IR Link")]
                                    { return mayFinish ? job.result.existsAsFile() : plugin->getValue (link) == 1.0; }))
                << job.name << (mayFinish ? " did not finish" : " did not start");
        }
    }
}

TEST_P (Stress, AnInstanceIsDestroyedWithItsEditorOpen)
{
    for (int round = 0; round < 4; ++round)
    {
        auto plugin = load();
        host::HostWindow window (*plugin);
        // From here on the window no longer refers to the plug-in and can outlive it; its
        // destructor would otherwise close the editor of a destroyed instance.
        window.forgetPlugin();

        juce::Thread::sleep (random.nextInt (100));
        plugin.reset();
    }
}

TEST_P (Stress, AnInstanceIsDestroyedWhileItAsksForAMissingFile)
{
    // With another instance alive the message loop goes on, and would deliver whatever was left behind.
    for (const auto isAlone : { true, false })
    {
        const auto other = isAlone ? nullptr : load();

        for (const auto pauseMs : { 0, 20, 300 })
        {
            const auto plugin = load();
            loadResponses (*plugin, file ("gone.wav"), file ("also gone.wav"));
            // No idle work is done during the pause, so what the load has left for this thread may
            // still be waiting when the instance goes.
            juce::Thread::sleep (pauseMs);
        }
    }
}
} // namespace
} // namespace test
