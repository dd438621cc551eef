/*
 * Tests the export of a prepared response without any page or processor. A job bundles the
 * response, the settings and a start and end; exportResponse writes the file and asks a callback
 * along the way whether to go on. Results are read back with the test reader or with SoX as an
 * independent decoder. Failure cases check that an older file at the target survives.
 */
#include "panels/export/ResponseExport.h"

#include "support/Signals.h"
#include "support/Test.h"

namespace
{
using test::Audio;

ExportJob makeJob (Audio samples, double sampleRate = 48000.0, double gainFactor = 1.0)
{
    // Must be read before the samples are moved away in the next statement.
    const auto length = samples.getNumSamples();
    ExportJob job { std::make_shared<vortan::PreparedResponse> (vortan::PreparedResponse {
        std::move (samples), sampleRate, gainFactor, { .loadedLength = length, .window = { 0, length } } }) };
    job.settings.file = test::file ("out/IR.wav");
    // A WAV file at this depth holds floats, so values above 1 survive and no rounding blurs the
    // comparisons.
    job.settings.bitRate = 32;
    return job;
}

juce::Result run (const ExportJob& job)
{
    // The callback's true means "carry on".
    return exportResponse (job, [] (double) { return true; });
}

Audio audioOf (const std::vector<float>& samples)
{
    Audio audio (1, (int) samples.size());
    audio.copyFrom (0, 0, samples.data(), audio.getNumSamples());
    return audio;
}

Audio exportAndRead (const ExportJob& job)
{
    // ASSERT cannot be used in a function that returns a value, so a failed export is noted here
    // and reading goes on.
    EXPECT_TRUE (run (job).wasOk());
    return test::readWav (job.settings.file);
}

juce::String sox (juce::StringArray arguments)
{
    arguments.insert (0, "sox");
    juce::ChildProcess process;
    EXPECT_TRUE (process.start (arguments, juce::ChildProcess::wantStdOut));
    // Reading the output to its end waits for SoX to finish, so a file that it writes is complete
    // on return.
    return process.readAllProcessOutput().trim();
}

/** The file's interleaved samples as SoX decodes them. */
std::vector<float> decodeWithSox (const juce::File& file)
{
    // The extension makes SoX write bare 32-bit floats without a header, so the bytes can be taken
    // as samples directly.
    const auto raw = test::file ("decoded.f32");
    sox ({ file.getFullPathName(), raw.getFullPathName() });

    juce::MemoryBlock bytes;
    raw.loadFileAsData (bytes);
    const auto* samples = static_cast<const float*> (bytes.getData());
    return { samples, samples + bytes.getSize() / sizeof (float) };
}

using ExportedFile = testing::TestWithParam<std::tuple<ExportFormat, int, double>>;

TEST_P (ExportedFile, ReadsBackInSox)
{
    const auto [format, bits, rate] = GetParam();
    constexpr double hostRate = 48000.0, hertz = 440.0;
    constexpr int length = 40000; // More than one chunk.

    auto tone = test::sine (2, length, hertz, hostRate, 0.5f);
    // The second channel is the first one inverted and halved, so swapped, doubled or merged
    // channels show up.
    tone.applyGain (1, 0, length, -0.5f);

    auto job = makeJob (tone, hostRate);
    // Replaces all settings; those not named return to their defaults. Automatic gain is harmless
    // here because the job's gain factor is 1.
    job.settings = {
        .file = withExportExtension (job.settings.file, format), .sampleRate = rate, .bitRate = bits, .format = format
    };
    ASSERT_TRUE (run (job).wasOk());

    const auto info = [&] (const char* flag) { return sox ({ "--info", flag, job.settings.file.getFullPathName() }); };
    // Only WAV stores floats at 32 bits. AIFF and FLAC fall back to 24-bit integers, which the
    // depth check below expects.
    const auto isFloat = format == ExportFormat::wav && bits == 32;

    EXPECT_EQ (info ("-t"), format == ExportFormat::wav ? "wav" : format == ExportFormat::aiff ? "aiff" : "flac");
    EXPECT_EQ (info ("-r").getDoubleValue(), rate);
    EXPECT_EQ (info ("-b").getIntValue(), isFloat ? 32 : std::min (bits, 24));
    EXPECT_EQ (info ("-e").contains ("Floating"), isFloat);

    const auto decoded = decodeWithSox (job.settings.file);
    // The length is rounded up to whole frames: 40000 samples at 48 kHz become 73500 frames at
    // 88.2 kHz. SoX interleaves two channels, hence twice as many values.
    const auto numFrames = (size_t) std::ceil (length * rate / hostRate);
    ASSERT_EQ (decoded.size(), 2 * numFrames);

    // The interpolator reads silence before the tone's first sample and after its last.
    const auto lastWhole = (size_t) ((length - 3) * rate / hostRate);
    double worstError = 0.0;

    // The first 20 frames are left out for the same reason as the last ones.
    for (size_t frame = 20; frame < lastWhole; ++frame)
    {
        // Computed from the frame's time at the new rate, so a shift or drift in resampling counts
        // as an error.
        const auto expected = 0.5 * std::sin (juce::MathConstants<double>::twoPi * hertz * (double) frame / rate);
        worstError = std::max ({ worstError, std::abs (decoded[2 * frame] - expected),
                                 std::abs (decoded[2 * frame + 1] + 0.5 * expected) });
    }

    // One step at 16 bits is 1/32768, about 3.1e-5, so the limit allows little more than that. The
    // finer formats must be far closer.
    EXPECT_LT (worstError, bits == 16 ? 4e-5 : 1e-6);
}

INSTANTIATE_TEST_SUITE_P (EveryFormatDepthAndRate, ExportedFile,
                          testing::Combine (testing::Values (ExportFormat::wav, ExportFormat::aiff, ExportFormat::flac),
                                            testing::ValuesIn (ExportSettings::bitRates),
                                            testing::ValuesIn (ExportSettings::sampleRates)));

TEST (ResponseExport, OptionsShapeTheSamples)
{
    struct Case
    {
        const char* name;
        ExportSettings settings;
        int start, end;
        std::vector<float> expected;
    };

    // The slot has halved its response.
    const auto prepared = audioOf ({ 1.0f, -0.75f, 0.25f, 0.125f });
    const auto peak = 0.98855f;

    // Start and end count only with the override, and the end is exclusive: 1 to 3 gives two
    // samples. The pair 99 and 2 is put in order and limited to the length, so samples 2 and 3
    // remain. Soft clipping follows tanh: 2 becomes 0.96403. Normalising before the clip would
    // leave -0.74 as the second value instead of -peak.
    const Case cases[] {
        { "compensated", {}, 1, 2, { 2.0f, -1.5f, 0.5f, 0.25f } },
        { "as heard", { .autoGain = false }, 0, 0, { 1.0f, -0.75f, 0.25f, 0.125f } },
        { "cropped", { .overrideStartEnd = true }, 1, 3, { -1.5f, 0.5f } },
        { "cropped backwards from beyond the end", { .overrideStartEnd = true }, 99, 2, { 0.5f, 0.25f } },
        { "hard", { .clip = ExportClip::hard }, 0, 0, { 1.0f, -1.0f, 0.5f, 0.25f } },
        { "soft", { .clip = ExportClip::soft }, 0, 0, { 0.96403f, -0.90515f, 0.46212f, 0.24492f } },
        { "normalised after clipping",
          { .normalize = true, .clip = ExportClip::hard },
          0,
          0,
          { peak, -peak, peak / 2, peak / 4 } },
    };

    for (const auto& [name, settings, start, end, expected] : cases)
    {
        SCOPED_TRACE (name);
        // Takes only the response from makeJob; settings, start and end come from the case. File
        // and depth are set afterwards, since the case's settings overwrite them.
        ExportJob job { makeJob (prepared, 48000.0, 0.5).response, settings, start, end };
        job.settings.file = test::file ("IR.wav");
        job.settings.bitRate = 32;

        const auto exported = exportAndRead (job);
        ASSERT_EQ ((size_t) exported.getNumSamples(), expected.size());

        for (size_t i = 0; i < expected.size(); ++i)
            EXPECT_NEAR (exported.getSample (0, (int) i), expected[i], 1e-5f);
    }
}

TEST (ResponseExport, ResamplingKeepsTheFirstAndTheLastSampleInPlace)
{
    Audio impulses (1, 1001);
    impulses.clear();
    impulses.setSample (0, 0, 1.0f);
    impulses.setSample (0, 1000, -0.5f);

    auto job = makeJob (impulses);
    job.settings.sampleRate = 96000.0;
    const auto exported = exportAndRead (job);

    // Doubling the rate turns 1001 samples into 2002 frames. Source sample 1000 lands on frame
    // 2000, and one more frame follows it.
    ASSERT_EQ (exported.getNumSamples(), 2002);
    EXPECT_FLOAT_EQ (exported.getSample (0, 0), 1.0f);
    EXPECT_FLOAT_EQ (exported.getSample (0, 2000), -0.5f);
    // Covers frames 6 to 1995, which leaves out the few frames beside each impulse.
    EXPECT_NEAR (exported.getMagnitude (0, 6, 1990), 0.0f, 1.0e-6f) << "the impulses ring only next to themselves";
}

TEST (ResponseExport, TrimKeepsEverythingUpToTheLastAudibleSampleOfEitherChannel)
{
    constexpr int length = 10000, margin = 240;
    // The threshold lies between these two values.
    constexpr float justAudible = 9.0e-5f, justSilent = 8.8e-5f;

    // The last audible sample is kept along with 240 more: 5000 + 1 + 240 = 5241. In the second
    // case 9990 + 1 + 240 would exceed the response, so the length stays 10000.
    for (const auto& [lastEcho, expectedLength] : { std::pair { 5000, 5001 + margin }, { length - 10, length } })
    {
        auto echoes = test::silence (2, length);
        // Sits on the very last sample. If it counted as audible, the first case would keep all
        // 10000.
        echoes.setSample (0, length - 1, justSilent);
        echoes.setSample (0, 0, 1.0f);
        // Negative and in the second channel only, so a check of the sign or of one channel would
        // cut it off.
        echoes.setSample (1, lastEcho, -justAudible);

        auto job = makeJob (echoes);
        job.settings.trimSilence = true;
        EXPECT_EQ (exportAndRead (job).getNumSamples(), expectedLength);
    }
}

TEST (ResponseExport, CroppingOrTrimmingToNothingFailsAndKeepsTheOldFile)
{
    auto cropped = makeJob (test::noise (2, 100, 1));
    cropped.settings.overrideStartEnd = true;
    // The end is exclusive, so an equal start and end select no sample.
    cropped.start = cropped.end = 50;

    auto trimmed = makeJob (test::silence (2, 100));
    trimmed.settings.trimSilence = true;

    for (const auto& job : { cropped, trimmed })
    {
        // Written again for each job, because both have the same target.
        ASSERT_TRUE (job.settings.file.replaceWithText ("old"));
        EXPECT_TRUE (run (job).getErrorMessage().contains ("nothing left to export"));
        EXPECT_EQ (job.settings.file.loadFileAsString(), "old");
    }
}

TEST (ResponseExport, TargetHasTheFormatsExtensionAndAFreeNumber)
{
    for (const auto* existing : { "IR.wav", "IR (2).wav", "Take (7).wav", "Hall (big).wav" })
        ASSERT_TRUE (test::file (existing).create().wasOk());

    // The extension is settled first, then the number. "IR.flac" becomes IR.wav, which is taken
    // like IR (2).wav, so 3 follows. A number already in the name is counted on, whereas "(big)"
    // is just text. Unknown endings such as ".5" are kept, known ones are replaced in any case.
    const std::tuple<const char*, ExportSettings, const char*> cases[] {
        { "Hall 1.5", {}, "Hall 1.5.wav" },
        { "Hall.AIF", { .format = ExportFormat::flac }, "Hall.flac" },
        { "IR.wav", { .format = ExportFormat::aiff }, "IR.aiff" },
        { "IR.flac", {}, "IR (3).wav" },
        { "IR.wav", { .autoIncrement = false }, "IR.wav" },
        { "Take (7).wav", {}, "Take (8).wav" },
        { "Hall (big).wav", {}, "Hall (big) (2).wav" },
    };

    // Copies each case, because its settings receive the file below.
    for (auto [name, settings, expected] : cases)
    {
        settings.file = test::file (name);
        EXPECT_EQ (findExportTarget (settings), test::file (expected));
    }
}

TEST (ResponseExport, StopAtAnyPointOrAFullDiskLeavesOnlyTheOldFile)
{
    const auto job = makeJob (test::noise (2, 100000, 1));
    const auto& file = job.settings.file;
    ASSERT_TRUE (file.replaceWithText ("old"));

    const auto expectUntouched = [&]
    {
        EXPECT_EQ (file.loadFileAsString(), "old");
        // Counts everything in the folder, so a temporary file left behind fails as well.
        EXPECT_EQ (file.getParentDirectory().getNumberOfChildFiles (juce::File::findFilesAndDirectories), 1);
    };

    {
        // The samples alone take 100000 * 2 * 4 = 800000 bytes, so the disk fills up in the middle
        // of writing.
        const test::ScopedFullDisk fullDisk (300000);
        EXPECT_TRUE (run (job).failed());
    }

    expectUntouched();

    int stopAt = 0;

    // Lets the export pass stopAt checks and stops it at the next one. Each round gets one check
    // further, until a run ends before its checks are used up and succeeds.
    while (exportResponse (job, [checks = stopAt] (double) mutable { return checks-- > 0; }).failed())
    {
        expectUntouched();
        // Ends the loop if the export keeps failing for another reason.
        ASSERT_LT (++stopAt, 100);
    }

    // After the loop, stopAt is the number of checks in a complete export.
    EXPECT_GT (stopAt, 7) << "it can also be stopped between the chunks of the file";
    EXPECT_GT (file.getSize(), 800000);
}
} // namespace
