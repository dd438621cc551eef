#include "bindings/BuiltPlugin.h"
#include "core/AudioFileReading.h"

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
    juce::StringArray command { "env", "-C", folder().getFullPathName(), "DISPLAY=none" };
    command.add (builtRenderer().getFullPathName());
    command.addArray (arguments);

    juce::ChildProcess process;
    EXPECT_TRUE (process.start (command));

    const auto message = process.readAllProcessOutput();
    EXPECT_TRUE (process.waitForProcessToFinish (-1));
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
        prints.add (path + " "
                    + juce::String::toHexString ((juce::int64) std::hash<std::string_view> {}(
                        { static_cast<const char*> (content.getData()), content.getSize() })));
    }

    return prints;
}

void writePreset (const juce::String& path, const juce::String& attributes)
{
    ASSERT_TRUE (file (path).replaceWithText (R"(<Vyrmoth2_SETTINGS><STATE Version="2.4.0" )" + attributes
                                              + "/></Vyrmoth2_SETTINGS>"));
}

TEST (Renderer, ReverberatesABuiltInSoundWithABuiltInResponse)
{
    const auto outcome = render ({ "out.wav" });

    ASSERT_TRUE (outcome.sound) << outcome.message;
    EXPECT_TRUE (outcome.message.contains (file ("out.wav").getFullPathName()));

    const auto& audio = outcome.sound->samples;
    constexpr int afterTheLastNote = 3 * 48000;

    EXPECT_LT (audio.getMagnitude (0, audio.getNumSamples()), 1.0f);
    EXPECT_GT (audio.getMagnitude (afterTheLastNote, audio.getNumSamples() - afterTheLastNote), 0.003f);
}

TEST (Renderer, PlaysAPresetWithARelativeResponseToTheEndOfItsTail)
{
    constexpr double rate = 8000.0;
    constexpr int echo = 5 * 8000, preDelay = 2000;

    auto response = impulse (1, echo + 1);
    response.setSample (0, echo, 0.5f);

    switchOffAutoGain();
    writeAudio ("in.wav", impulse (1, 10), rate);
    writeAudio ("Bank/Samples/Late echo.wav", response, rate);
    writePreset ("Bank/Echo.vzp", R"(WaveFile="Samples\Late echo.wav" Pre-Delay1="0.5" Dry="0" EQEnable1="0")");

    const auto outcome = render ({ "in.wav", "out.wav", "--preset", "Bank/Echo.vzp" });
    ASSERT_TRUE (outcome.sound) << outcome.message;

    auto expected = silence (2, preDelay + echo + 1);

    for (int channel = 0; channel < 2; ++channel)
        expected.copyFrom (channel, preDelay, response, 0, 0, response.getNumSamples());

    EXPECT_EQ (outcome.sound->sampleRate, rate);
    EXPECT_LT (residualDecibels (outcome.sound->samples, expected), -100.0);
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
    ASSERT_TRUE (file ("in.wav").createSymbolicLink (file ("link.wav"), false));
    const juce::StringArray inputs { "in.wav", "three.wav", "Bank/Hall.wav", "Bank/Hall.vzp", "Lost.vzp" };
    const auto before = fingerprint (inputs);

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
        const auto outcome = render (arguments);

        EXPECT_EQ (outcome.exitCode, 1u) << outcome.message;
        EXPECT_TRUE (outcome.message.contains (complaint)) << outcome.message;
        EXPECT_FALSE (outcome.sound);
    }

    EXPECT_EQ (fingerprint (inputs), before);
}
} // namespace
} // namespace test
