/*
 * Follows impulse response files from a request to the sound they make, by sending an impulse
 * through the processor and measuring how far the answer is from the expected response. The
 * fixture provides the reference responses, and the tests go through formats, rates, damaged and
 * unreadable files, requests that overtake each other and four-channel files. Besides the sound
 * they check what the processor remembers: the requested path, the caption, the convolution mode
 * and the saved state. A slot without a response is expected to pass the impulse through
 * unchanged. Several tests depend on when something happens, so the order of request, prepare and
 * process in them matters.
 */
#include "core/Paths.h"
#include "support/Rig.h"
#include "support/StateBytes.h"
#include "support/Test.h"

#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace
{
using test::Audio;

// Shares one processor and a few short responses whose seeds differ, so that one cannot be
// mistaken for another.
class Loading : public testing::Test
{
protected:
    // Distances are measured at the level of the file, which an automatic gain would shift.
    Loading() { processor.settings.autoGain = false; }

    // Only asks for the file; the load may still be under way when this returns.
    void request (int slot, const juce::File& file) { processor.setIRFile (slot, file.getFullPathName()); }

    juce::File write (const juce::String& name, const Audio& response)
    {
        return test::writeAudio (name, response, rig.sampleRate);
    }

    /** How far what the plug-in adds to an impulse is from this response, in dB. */
    double distanceFrom (const Audio& response)
    {
        return test::residualDecibels (rig.measureWetResponse (response.getNumSamples()), response);
    }

    /** What "TRUE STEREO" makes of a four-channel file when both inputs get the same impulse. */
    static Audio foldTrueStereo (const Audio& set)
    {
        // Channels 0 and 2 go to the left, 1 and 3 to the right, each at half level. With the same
        // impulse at both inputs this is the sum that has to be heard.
        auto folded = test::silence (2, set.getNumSamples());

        for (int channel = 0; channel < 4; ++channel)
            folded.addFrom (channel % 2, 0, set, channel, 0, set.getNumSamples(), 0.5f);

        return folded;
    }

    juce::XmlElement getStateXml()
    {
        const auto state = test::getState (processor);
        // The parsed element is copied out, as its owner is gone at the end of the statement.
        return *juce::AudioProcessor::getXmlFromBinary (state.getData(), (int) state.getSize());
    }

    test::Rig rig;
    Vyrmoth2AudioProcessor& processor = rig.processor;
    const Audio hall = test::decayingNoise (2, 3000, 1);
    const Audio room = test::decayingNoise (2, 3000, 2);
    const Audio quad = test::decayingNoise (4, 3000, 3);
    // What an empty slot makes of an impulse.
    const Audio passThrough = test::impulse (2, 3000);
};

/** Overwrites a little-endian field of the chunk with this name. */
void patchWav (const juce::File& file, std::string_view chunk, int offset, juce::uint32 value, size_t size)
{
    juce::MemoryBlock data;
    file.loadFileAsData (data);
    // Offsets count from the first letter of the chunk's name, which must occur in the file. In a
    // WAV file the chunk's length follows at 4, and in "fmt " the channel count is at 10 and the
    // sample rate at 12.
    const auto position = std::string_view (data.begin(), data.getSize()).find (chunk);
    // Takes the lowest bytes of the value first: 60000 with a size of 2 writes 0x60 and 0xea.
    data.copyFrom (&value, (int) position + offset, size);
    file.replaceWithData (data.getData(), data.getSize());
}
} // namespace

TEST_F (Loading, EveryFormatAndDepthIsHeardAsItWasWritten)
{
    const std::pair<const char*, int> cases[] = { { "wav", 8 },   { "wav", 16 },  { "WAV", 24 },
                                                  { "wav", 32 },  { "aif", 8 },   { "aif", 16 },
                                                  { "aiff", 24 }, { "flac", 16 }, { "flac", 24 } };

    for (int seed = 0; const auto& [extension, bits] : cases)
    {
        // A new seed for every format, so a response left over from the previous one cannot pass.
        const auto response = test::decayingNoise (2, 3000, ++seed);
        request (0, test::writeAudio (juce::String ("response.") + extension, response, rig.sampleRate, bits));
        // Each bit is worth about 6 dB. At 8 bits the limit is -35 dB and at 16 bits -83 dB; at 24
        // bits the formula gives -131 dB, so -110 dB applies.
        EXPECT_LT (distanceFrom (response), std::max (-110.0, 13.0 - 6.02 * bits)) << extension << bits;
    }
}

TEST_F (Loading, AFileAtAnotherRateKeepsItsPitchAndLevel)
{
    for (const auto fileRate : { 22050.0, 44100.0, 96000.0 })
    {
        // A tenth of a second at each rate, which is 2205, 4410 or 9600 samples.
        const auto burst = test::sine (1, (int) (fileRate / 10.0), 1000.0, fileRate, 0.01f);
        request (0, test::writeAudio ("burst.wav", burst, fileRate));

        const auto heard = rig.measureWetResponse (6000);
        const auto expected = test::gainAt (test::channelOf (burst, 0), 1000.0, fileRate);
        // A response played at twice the rate has twice the samples and would double its gain
        // unless it were scaled, so the ratio checks level as well as pitch. The file is mono and
        // is measured in the right channel.
        EXPECT_NEAR (test::gainAt (test::channelOf (heard, 1), 1000.0, rig.sampleRate) / expected, 1.0, 0.01)
            << fileRate;
        // The rate of the file is remembered, not the one it was converted to.
        EXPECT_EQ (processor.irSampleRate[0], fileRate);
    }
}

TEST_F (Loading, AFileThatNoReaderAcceptsEmptiesTheSlotAndAMissingOneKeepsItsPlace)
{
    // An empty file, text behind a valid first word, a channel count that contradicts the rest of
    // the header, an absurd one, three impossible sample rates, and a data chunk without data.
    const std::function<void (const juce::File&)> damages[] = {
        [] (auto& file) { file.replaceWithText (""); },
        [] (auto& file) { file.replaceWithText ("RIFF and then nothing of use"); },
        [] (auto& file) { patchWav (file, "fmt ", 10, 3, 2); },
        [] (auto& file) { patchWav (file, "fmt ", 10, 60000, 2); },
        [] (auto& file) { patchWav (file, "fmt ", 12, 0, 4); },
        [] (auto& file) { patchWav (file, "fmt ", 12, 1, 4); },
        [] (auto& file) { patchWav (file, "fmt ", 12, 0x7fffffff, 4); },
        [] (auto& file) { patchWav (file, "data", 4, 0, 4); },
    };

    for (const auto& damage : damages)
    {
        // The slot holds a sound response first, so the checks below show that it is really
        // emptied.
        const auto file = rig.load (0, hall);
        damage (file);
        // A broken file that has just changed may still be being written, and would keep its place
        // as in the next test. A minute of age makes it count as damaged.
        file.setLastModificationTime (juce::Time::getCurrentTime() - juce::RelativeTime::minutes (1));
        request (0, file);

        EXPECT_LT (distanceFrom (passThrough), -120.0);
        EXPECT_EQ (processor.requestedIrPath[0].load(), "");
    }

    const auto file = rig.load (0, hall);
    file.deleteFile();
    request (0, file);
    EXPECT_LT (distanceFrom (passThrough), -120.0);
    // Unlike a damaged file, a missing one stays requested under its path.
    EXPECT_EQ (processor.requestedIrPath[0].load(), file.getFullPathName());
}

TEST_F (Loading, AFileThatCannotBeReadNowKeepsItsPlaceSaysWhyAndLoadsOnceItCan)
{
    // The pointer belongs to the File, so it can be used only as long as that File exists.
    const auto path = [] (const juce::File& file) { return file.getFullPathName().toRawUTF8(); };

    const struct
    {
        const char* what;
        std::function<void (const juce::File&)> spoil;
    } cases[] {
        { "a pipe", [&] (auto& file) { ASSERT_EQ (mkfifo (path (file), 0600), 0); } },
        { "a device", [&] (auto& file) { ASSERT_EQ (symlink ("/dev/zero", path (file)), 0); } },
        { "being written", [] (auto& file) { file.replaceWithText ("RIFF"); } },
        { "no permission",
          [&] (auto& file)
          {
              // The file is complete and readable; only the permission taken away below stands in
              // the way.
              write ("locked.wav", room).moveFileTo (file);
              ASSERT_EQ (chmod (path (file), 0), 0);
          } },
    };

    for (const auto& [what, spoil] : cases)
    {
        if (juce::String (what) == "no permission" && geteuid() == 0)
            continue; // nothing is locked to the superuser

        rig.load (0, hall);
        const auto file = test::file ("now.wav");
        // Each case uses the same name, and neither a pipe nor a link can be created over an
        // existing file.
        file.deleteFile();
        spoil (file);
        request (0, file);

        // The hall loaded before must be gone, although the new file has not replaced it.
        EXPECT_LT (distanceFrom (passThrough), -120.0) << what;
        EXPECT_EQ (processor.getSlotCaption (0), "now.wav - cannot be read") << what;
        // The path has to survive in the saved state, or a project saved now would lose its
        // response.
        EXPECT_TRUE (getStateXml().getChildByName ("STATE")->getStringAttribute ("WaveFile").endsWith ("now.wav"))
            << what;

        chmod (path (file), 0600);
        file.deleteFile();
        // A good file takes the same name, and no new request follows: the processor has to notice
        // it by itself.
        write ("now.wav", room);
        EXPECT_TRUE (test::waitUntil (
            [&]
            {
                // Audio keeps running during the wait, so that a swap which needs blocks can
                // finish.
                rig.process (test::silence (2, 960));
                return processor.getSlotCaption (0).endsWith ("sec") && processor.engines[0].isSettled();
            }))
            << what;
        rig.settle();
        EXPECT_LT (distanceFrom (room), -110.0) << what;
    }
}

TEST_F (Loading, AResponseTooLongForItsPitchKeepsItsPlaceAndComesBackWithAnotherPitch)
{
    // Three octaves down, the prepared response would exceed the engine's limit.
    const auto tooLong = test::impulse (1, vortan::ConvolverEngine::maxResponseLength / 8 + 1);
    // The lowest position of the parameter. Playing three octaves lower makes a response eight
    // times as long, and (n / 8 + 1) x 8 is always more than n, so this is just over the limit.
    rig.set ("Pitch 1", 0.0f);

    const auto file = write ("long.wav", tooLong);
    request (0, file);
    rig.settle();

    EXPECT_FALSE (processor.engines[0].isLoaded());
    EXPECT_EQ (processor.getSlotCaption (0), "long.wav - too long to prepare");
    EXPECT_EQ (getStateXml().getChildByName ("STATE")->getStringAttribute ("WaveFile"), file.getFullPathName());

    // The middle position leaves the pitch as it is. Changing the parameter is enough to bring the
    // response back, without a new request.
    rig.set ("Pitch 1", 0.5f);
    rig.settle();
    // The mono file is heard in both channels, and its first 1000 samples are enough to recognise
    // it.
    EXPECT_LT (distanceFrom (test::impulse (2, 1000)), -110.0);
    EXPECT_TRUE (processor.getSlotCaption (0).startsWith ("long.wav - "));
    EXPECT_TRUE (processor.getSlotCaption (0).endsWith ("sec"));
}

TEST_F (Loading, WhatIsUsableOfADamagedFileIsHeard)
{
    auto response = hall;
    response.setSample (0, 10, std::numeric_limits<float>::quiet_NaN());
    response.setSample (1, 20, std::numeric_limits<float>::infinity());

    const auto file = write ("damaged.wav", response);
    // The header now claims almost 4 GB of samples.
    patchWav (file, "data", 4, 0xfffffff0, 4);
    request (0, file);

    // Samples that are not finite are expected to turn into zeros, with everything around them
    // kept.
    response.setSample (0, 10, 0.0f);
    response.setSample (1, 20, 0.0f);
    EXPECT_LT (distanceFrom (response), -110.0);
    EXPECT_LT (processor.engines[0].getOriginalSeconds(), 0.1) << "the header's length is not believed";
}

TEST_F (Loading, TheLastRequestWinsWhateverStepItInterrupts)
{
    const auto first = write ("hall.wav", hall);
    const auto second = write ("room.wav", room);
    auto& settings = processor.settings;

    // The second request comes one block later in each round, so it meets the first load at
    // another step.
    for (int blocks = 0; blocks < 40; ++blocks)
    {
        // Four rounds go through the four combinations of the two settings, and the second one
        // changes again between the requests. In round 5 loading in the audio thread is off and
        // buffering on; after five blocks buffering goes off and the slot is cleared.
        settings.loadIRinAudioThread = blocks % 4 >= 2;
        settings.presetLoadBuffering = blocks % 2 == 1;
        processor.updateIrLoadFades();

        request (0, first);
        rig.process (test::silence (2, blocks * rig.blockSize));
        settings.presetLoadBuffering = blocks % 3 == 1;
        processor.updateIrLoadFades();

        const auto clears = blocks % 5 == 0;
        // An empty File has an empty path, which is a request to clear the slot.
        request (0, clears ? juce::File() : second);
        ASSERT_LT (distanceFrom (clears ? passThrough : room), -110.0) << blocks;
    }
}

TEST_F (Loading, AFourChannelFileFillsBothSlotsAndLeavesWithSlot1)
{
    for (int slot = 0; slot < numSlots; ++slot)
    {
        // Loading the file selects TRUE STEREO, so the mode is set back for the second round to
        // prove it again.
        rig.setText ("Convolution Mode", "SINGLE");
        const auto file = rig.load (slot, quad);

        EXPECT_LT (distanceFrom (foldTrueStereo (quad)), -110.0);
        EXPECT_EQ (processor.parameters.getConvolutionMode(), ConvolutionMode::trueStereo);
        // Whichever slot was asked for, slot 0 holds the path and slot 1 a marker for the other
        // half.
        EXPECT_EQ (processor.requestedIrPath[0].load(), file.getFullPathName());
        EXPECT_TRUE (paths::isTrueStereoQuad (processor.requestedIrPath[1].load()));

        // Replacing the file in slot 0 takes the other half out of slot 1 as well.
        rig.load (0, hall);
        EXPECT_EQ (processor.requestedIrPath[1].load(), "");
        EXPECT_FALSE (processor.engines[1].isLoaded());
    }
}

TEST_F (Loading, ReloadingAFourChannelFileKeepsWhatTheUserChoseSince)
{
    rig.load (0, quad);
    rig.setText ("Convolution Mode", "PARALLEL");

    // A new rate loads the file again. That must not select TRUE STEREO a second time.
    processor.prepareToPlay (96000.0, 512);
    EXPECT_EQ (processor.parameters.getConvolutionMode(), ConvolutionMode::parallel);
    // Both halves were converted to the new rate, which doubles their length.
    EXPECT_EQ (processor.engines[1].getPreparedLength(), 2 * quad.getNumSamples());

    const auto own = rig.load (1, room);
    // Preparing again must not put the second half of the file back over the user's own response.
    rig.prepare();
    EXPECT_EQ (processor.requestedIrPath[1].load(), own.getFullPathName());
}

TEST_F (Loading, HalfOfAFourChannelFileDoesNotWaitForTheBypassedOtherSlot)
{
    const auto file = write ("quad.wav", quad).getFullPathName();
    processor.settings.muteIRWhenBypassed = true;

    for (int heard = 0; heard < numSlots; ++heard)
    {
        // A value of 1 lets a slot be heard and 0 bypasses it.
        rig.set ("IR Bypass 1", heard == 0 ? 1.0f : 0.0f);
        rig.set ("IR Bypass 2", heard == 1 ? 1.0f : 0.0f);

        auto half = quad;
        // Removes the pair of the bypassed slot: channels 2 and 3 when slot 0 is heard, 0 and 1
        // when slot 1 is.
        half.clear (2 - 2 * heard, 0, half.getNumSamples());
        half.clear (3 - 2 * heard, 0, half.getNumSamples());

        for (const auto isRestored : { false, true })
        {
            // Empties both slots, so that nothing of the previous round can be heard.
            processor.restoreIRFiles ({}, true);
            // A restored project brings its mode along, while a fresh load starts from SINGLE and
            // has to select the mode itself.
            rig.setText ("Convolution Mode", isRestored ? "TRUE STEREO" : "SINGLE");
            rig.prepare();

            if (isRestored)
                processor.restoreIRFiles ({ file, paths::trueStereoQuad }, true);
            else
                processor.setIRFile (heard, file);

            EXPECT_LT (distanceFrom (foldTrueStereo (half)), -110.0) << heard << isRestored;
        }
    }
}

TEST_F (Loading, AReloadBetweenTheHalvesOfAFourChannelFileStillSelectsTheMode)
{
    processor.settings.loadIRinAudioThread = true;
    request (0, write ("quad.wav", quad));

    // Stops at the first block after which slot 0 is loaded, when the other half is still on its
    // way.
    for (int block = 0; block < 20 && ! processor.engines[0].isLoaded(); ++block)
        rig.process (test::silence (2, rig.blockSize));

    // Makes sure that the moment between the halves was really caught; otherwise the rest would
    // prove nothing.
    ASSERT_EQ (processor.parameters.getConvolutionMode(), ConvolutionMode::single);
    // A larger block size interrupts the load, and the mode still has to be selected once both
    // halves are in.
    processor.prepareToPlay (rig.sampleRate, 2 * rig.blockSize);
    EXPECT_EQ (processor.parameters.getConvolutionMode(), ConvolutionMode::trueStereo);
}

TEST_F (Loading, WhatWasLoadedForAnUnknownRateIsLoadedAgainForTheRealOne)
{
    // No sample rate is known yet, so what is loaded now cannot have been converted for the right
    // one.
    processor.prepareToPlay (0.0, 0);
    rig.load (0, hall);
    rig.prepare();
    EXPECT_LT (distanceFrom (hall), -110.0);
}

TEST_F (Loading, WithoutAudioARequestIsReadyForTheFirstSample)
{
    rig.set ("Dry", 0.0f);
    request (1, write ("quad.wav", quad));
    rig.prepare();
    // The input is an impulse in its first sample, so the output is the response only if that was
    // ready before any block ran.
    EXPECT_LT (test::residualDecibels (rig.process (passThrough), foldTrueStereo (quad)), -110.0);

    request (0, write ("hall.wav", hall));
    rig.setText ("Convolution Mode", "SINGLE");
    // This time nothing is prepared; the load has to finish without any audio being processed.
    ASSERT_TRUE (test::waitUntil ([&] { return processor.slotLoadState[0] == SlotLoadState::idle; }));
    EXPECT_LT (test::residualDecibels (rig.process (passThrough), hall), -110.0);
}

TEST_F (Loading, ABlockThatArrivesDuringAnIdleLoadDoesNotWaitForIt)
{
    rig.set ("Dry", 0.0f);
    rig.prepare();

    // Long files, of 1920000 and 2880000 samples, so that loading takes longer than a few blocks.
    for (const auto& [seconds, fileRate] : { std::pair { 20.0, 96000.0 }, { 60.0, 48000.0 } })
    {
        const auto response = test::decayingNoise (2, (int) (seconds * fileRate), 4);
        request (0, test::writeAudio ("long.wav", response, fileRate));

        // The host starts to play just as the processor's timer has begun to load.
        std::atomic<double> slowestMs = 0.0;
        std::atomic<bool> heard = false;
        std::atomic<int> silentBlocks = 0;

        std::jthread audio (
            [&]
            {
                while (processor.slotLoadState[0] == SlotLoadState::requested)
                    std::this_thread::sleep_for (std::chrono::milliseconds (1));

                // The limit lets the thread end, and the join return, even if nothing is ever
                // heard.
                for (int block = 0; block < 400 && ! heard; ++block)
                {
                    // Every block starts with an impulse, so the first one that meets a loaded
                    // response is heard at once.
                    auto input = test::impulse (2, rig.blockSize);
                    juce::MidiBuffer midi;
                    const auto startMs = juce::Time::getMillisecondCounterHiRes();
                    processor.processBlock (input, midi);
                    // Only this thread writes the value, so reading and storing it in two steps
                    // loses nothing.
                    slowestMs = std::max (slowestMs.load(), juce::Time::getMillisecondCounterHiRes() - startMs);
                    heard = input.getMagnitude (0, rig.blockSize) > 0.0f;
                    silentBlocks += heard ? 0 : 1;
                    std::this_thread::sleep_for (std::chrono::milliseconds (5));
                }
            });

        // Waits on the main thread, where the timer that loads has to keep running.
        ASSERT_TRUE (test::waitUntil ([&] { return heard.load(); })) << seconds;
        audio.join();
        EXPECT_LT (slowestMs, 20.0) << seconds;
        EXPECT_GT (silentBlocks, 0) << "the load had ended before the first block";
    }
}

TEST_F (Loading, ThePreviewPlaysTheFileAtItsOwnLevelAndThenGivesTheOutputBack)
{
    // Switched on to show that the preview ignores it and plays the file at its own level.
    processor.settings.autoGain = true;
    rig.load (1, hall);

    processor.setPreview (1, true);
    auto played = hall;
    // The preview is expected to end on silence, so the last sample is zero in both channels.
    played.clear (hall.getNumSamples() - 1, 1);
    // The noise at the input must not come through, as the preview takes the output's place. The
    // block is exactly as long as the file, so the preview has ended by itself afterwards.
    EXPECT_LT (test::residualDecibels (rig.process (test::noise (2, hall.getNumSamples(), 9)), played), -120.0);
    EXPECT_FALSE (processor.previewActive[1]);

    processor.setPreview (0, true);
    rig.process (test::silence (2, 1));
    EXPECT_FALSE (processor.previewActive[0]) << "an empty slot has nothing to play";
}
