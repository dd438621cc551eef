/*
 * Starts the built renderer as a process of its own and judges it by its exit code, its printed
 * text and the sound file it leaves. The tests write their inputs into the folder that file()
 * resolves against, and render() runs the program from that same folder, so relative names mean
 * the same to both sides. Expected audio is computed from impulses or taken from another render,
 * and compared as a residual in decibels. The test of refusals also compares hashes of the inputs
 * before and after.
 */
#include "bindings/BuiltPlugin.h"
#include "bindings/hosting/Process.h"
#include "core/AudioFileReading.h"
#include "services/GlobalSettings.h"

namespace test
{
namespace
{
struct Outcome
{
    juce::uint32 exitCode;
    juce::String message;
    std::optional<AudioFileContent> sound;
};

/** Runs the program behind scripts/run where there is no display. It writes to `output`. */
Outcome render (const juce::StringArray& arguments, const juce::String& output = "out.wav")
{
#if JUCE_WINDOWS
    // The program starts in the folder of the process that starts it.
    const auto testFolder = juce::File::getCurrentWorkingDirectory();
    // The working folder belongs to the whole process, so the guard puts it back on every way out
    // of render().
    folder().setAsCurrentWorkingDirectory();
    const juce::ScopeGuard restore { [&] { testFolder.setAsCurrentWorkingDirectory(); } };
    juce::StringArray command;
#else
    // env -C changes the folder for the child alone, and DISPLAY names no display, so a renderer
    // that needed one would fail here.
    juce::StringArray command { "env", "-C", folder().getFullPathName(), "DISPLAY=none" };
#endif

    command.add (builtRenderer().getFullPathName());
    command.addArray (arguments);

    juce::ChildProcess process;
    EXPECT_TRUE (process.start (command));

    // Reads before it waits: a child whose pipe is full blocks until somebody reads, and the wait
    // without limit would then never end.
    auto message = process.readAllProcessOutput();
    EXPECT_TRUE (process.waitForProcessToFinish (-1));

    // On Windows JUCE stops reading when it finds the program ended, which may be just after its last words.
    message += process.readAllProcessOutput();
    return { process.getExitCode(), message, readImpulseResponseFile (file (output)) };
}

/** The content of each file, to show that none has changed. */
juce::StringArray fingerprint (const juce::StringArray& paths)
{
    juce::StringArray prints;

    for (const auto& path : paths)
    {
        juce::MemoryBlock content;
        EXPECT_TRUE (file (path).loadFileAsData (content)) << path;
        // std::hash need only agree with itself within one run, which suffices because both sets
        // of prints are made in the same test.
        prints.add (path + " "
                    + juce::String::toHexString ((juce::int64) std::hash<std::string_view> {}(
                        { static_cast<const char*> (content.getData()), content.getSize() })));
    }

    return prints;
}

// The attributes go into the XML as they are, so a caller must escape what XML reserves;
// backslashes and accented letters need nothing. A failed write returns from here only, and the
// test goes on.
void writePreset (const juce::String& path, const juce::String& attributes)
{
    ASSERT_TRUE (file (path).replaceWithText (R"(<Vyrmoth2_SETTINGS><STATE Version="2.4.0" )" + attributes
                                              + "/></Vyrmoth2_SETTINGS>"));
}

TEST (Renderer, ReverberatesABuiltInSoundWithABuiltInResponse)
{
    // A lone argument is the output, and the sound and the response then come from the program
    // itself.
    const auto outcome = render ({ "out.wav" });

    ASSERT_TRUE (outcome.sound) << outcome.message;
    EXPECT_TRUE (outcome.message.contains (file ("out.wav").getFullPathName()));

    const auto& audio = outcome.sound->samples;
    // At 48 kHz this is sample 144000, three seconds in; a peak above 0.003, about -50 dB, must
    // still follow it.
    constexpr int afterTheLastNote = 3 * 48000;

    EXPECT_LT (audio.getMagnitude (0, audio.getNumSamples()), 1.0f);
    EXPECT_GT (audio.getMagnitude (afterTheLastNote, audio.getNumSamples() - afterTheLastNote), 0.003f);
}

// Presets come from either system; names need not be ASCII, which Windows passes to main in its code page alone.
TEST (Renderer, PlaysAPresetToTheEndOfItsTailWithItsResponseWhereverThePresetNamesIt)
{
    constexpr double rate = 8000.0;
    // The echo comes 40000 samples or five seconds after the direct sound, and the preset's
    // pre-delay value of 0.5 amounts to 2000 samples, a quarter of a second.
    constexpr int echo = 5 * 8000, preDelay = 2000;

    struct Case
    {
        const char *preset, *response, *storedPath, *input;
    };

    const Case cases[] {
        { "Bank/Echo.vzp", "Bank/Samples/Late echo.wav", R"(Samples\Late echo.wav)", "in.wav" },
        { "Bank/Echo.vzp", "Bank/Samples/Late echo.wav", "Samples/Late echo.wav", "in.wav" },
        // From another machine, where the response lay elsewhere; here it is in one of the search folders.
        { "Bank/Echo.vzp", "Search/Late echo.wav", R"(D:\Old library\Late echo.wav)", "in.wav" },
        { "Bänke/Écho 残響.vzp", "Bänke/Samples/Späte Echos.wav", R"(Samples\Späte Echos.wav)", "Eingänge/ïn.wav" },
    };

    auto response = impulse (1, echo + 1);
    response.setSample (0, echo, 0.5f);

    // Ten samples go in and 42001 are expected: 2000 of pre-delay, then the 40001 of the response,
    // the same in both channels though input and response are mono.
    auto expected = silence (2, preDelay + echo + 1);

    for (int channel = 0; channel < 2; ++channel)
        expected.copyFrom (channel, preDelay, response, 0, 0, response.getNumSamples());

    for (const auto& [preset, responseFile, storedPath, input] : cases)
    {
        // A juce::String made straight from a char pointer takes the text for ASCII, which the
        // last case is not.
        const auto utf8 = [] (const char* text) { return juce::String::fromUTF8 (text); };
        const auto searchFolder = file ("Search/Late echo.wav").getParentDirectory();

        juce::XmlElement settings ("Vyrmoth2_GLOBAL_SETTINGS");
        settings.setAttribute ("AutoGain", 0);
        settings.setAttribute ("CustomSearchPath1", searchFolder.getFullPathName());
        ASSERT_TRUE (settings.writeTo (GlobalSettings::getProductSettingsFile()));

        writeAudio (utf8 (input), impulse (1, 10), rate);
        writeAudio (utf8 (responseFile), response, rate);
        writePreset (utf8 (preset), "WaveFile=\"" + utf8 (storedPath) + R"(" Pre-Delay1="0.5" Dry="0" EQEnable1="0")");

        const auto outcome = render ({ utf8 (input), "out.wav", "--preset", utf8 (preset) });
        ASSERT_TRUE (outcome.sound) << storedPath << ": " << outcome.message;

        EXPECT_EQ (outcome.sound->sampleRate, rate) << storedPath;
        EXPECT_LT (residualDecibels (outcome.sound->samples, expected), -100.0) << storedPath;
        // A leftover output could pass for the next case's result, and a leftover response in
        // Bank/Samples could be found in place of the one in the search folder.
        ASSERT_TRUE (file ("out.wav").deleteFile());
        ASSERT_TRUE (file (utf8 (responseFile)).deleteFile());
    }
}

TEST (Renderer, WritesTheFormatThatTheOutputIsNamedFor)
{
    writeAudio ("in.wav", impulse (1, 10), hostRate);
    const auto wav = render ({ "in.wav", "out.wav" });
    ASSERT_TRUE (wav.sound) << wav.message;

    for (const auto* name : { "out.aiff", "out.flac" })
    {
        const auto outcome = render ({ "in.wav", name }, name);
        ASSERT_TRUE (outcome.sound) << outcome.message;

        juce::AudioFormatManager formats;
        formats.registerBasicFormats();
        // JUCE picks a format by extension and then parses the header, so a WAV file merely named
        // out.aiff would yield no reader.
        const std::unique_ptr<juce::AudioFormatReader> reader (formats.createReaderFor (file (name)));
        ASSERT_NE (reader, nullptr);
        EXPECT_EQ (reader->getFormatName(), juce::File (name).getFileExtension().substring (1).toUpperCase() + " file");
        EXPECT_EQ (reader->bitsPerSample, 24u);
        EXPECT_LT (residualDecibels (outcome.sound->samples, wav.sound->samples), -100.0) << name;
    }
}

TEST (Renderer, SaysWhatIsWrongAndWritesOverNoInput)
{
    writeAudio ("in.wav", impulse (2, 10), hostRate);
    writeAudio ("three.wav", impulse (3, 10), hostRate);
    writeAudio ("Bank/Hall.wav", impulse (1, 10), hostRate);
    writePreset ("Lost.vzp", R"(WaveFile="C:\Rooms\Gone.wav")");
    writePreset ("Bank/Hall.vzp", R"(WaveFile="Hall.wav")");

    // Wine makes no symbolic links, so there the case of one is left out.
    const auto hasLink = file ("in.wav").createSymbolicLink (file ("link.wav"), false);
    ASSERT_TRUE (hasLink || host::process::isUnderWine());
    const juce::StringArray inputs { "in.wav", "three.wav", "Bank/Hall.wav", "Bank/Hall.vzp", "Lost.vzp" };
    const auto before = fingerprint (inputs);

    // The link leads back to in.wav, and Hall.wav is an input only because the preset names it;
    // writing to either must be refused just as writing to in.wav itself is.
    const std::pair<juce::StringArray, const char*> cases[] {
        { { "none.wav", "out.wav" }, "none.wav does not exist" },
        { { "three.wav", "out.wav" }, "mono or stereo" },
        { { "in.wav", "in.wav" }, "overwrite" },
        { { "in.wav" }, "in.wav exists already" },
        { { "in.wav", "link.wav" }, "overwrite" },
        { { "in.wav", "Bank/Hall.wav", "--preset", "Bank/Hall.vzp" }, "overwrite" },
        { { "in.wav", "out.mp3" }, ".wav, .aiff or .flac" },
        { { "in.wav", "out.wav", "--ir", "three.wav" }, "three.wav" },
        { { "in.wav", "out.wav", "--ir" }, "Usage" },
        { { "in.wav", "out.wav", "--preset", "in.wav" }, "not a preset" },
        { { "in.wav", "out.wav", "--preset", "Gone.vzp" }, "Gone.vzp does not exist" },
        { { "in.wav", "out.wav", "--preset", "Lost.vzp" }, "Gone.wav" },
    };

    for (const auto& [arguments, complaint] : cases)
    {
        if (arguments.contains ("link.wav") && ! hasLink)
            continue;

        const auto outcome = render (arguments);

        EXPECT_EQ (outcome.exitCode, 1u) << outcome.message;
        EXPECT_TRUE (outcome.message.contains (complaint)) << outcome.message;
        EXPECT_FALSE (outcome.sound);
    }

    EXPECT_EQ (fingerprint (inputs), before);
}
} // namespace
} // namespace test
