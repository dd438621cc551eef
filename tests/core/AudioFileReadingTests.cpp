/*
 * Feeds audio files, whole and damaged, to the impulse response reader and compares the samples it
 * returns. The damaged ones are put together chunk by chunk from the constants below and written
 * to disk by read(), which yields no value when the reader refuses a file.
 */
#include "core/AudioFileReading.h"

#include "support/RiffChunks.h"
#include "support/Signals.h"
#include "support/Test.h"

using namespace test;

namespace
{
juce::MemoryBlock hex (const char* digits)
{
    juce::MemoryBlock block;
    block.loadFromHexString (digits);
    return block;
}

std::optional<AudioFileContent> read (const char* name, const juce::MemoryBlock& data)
{
    EXPECT_TRUE (file (name).replaceWithData (data.getData(), data.getSize()));
    return readImpulseResponseFile (file (name));
}

// Mono, 48 kHz and 16 bits, with the samples 0.5 and -0.25.
const auto wavFormat = riffChunk ("fmt ", hex ("0100 0100 80bb0000 00770100 0200 1000"));
// WAV stores the low byte first: 0040 is 0x4000, or 16384, and 16384 / 32768 = 0.5.
const auto wavSamples = riffChunk ("data", hex ("0040 00e0"));
const auto aiffFormat = join ({ bytes ("COMM"), hex ("00000012 0001 00000002 0010 400ebb80000000000000") });
// AIFF stores the high byte first, so the same two samples appear as 4000 and e000, with the chunk
// sizes written out in that order too.
const auto aiffSamples = join ({ bytes ("SSND"), hex ("0000000c 00000000 00000000 4000 e000") });

// The outer size is a fixed 4096 whatever chunks are passed, so it does not match the real length
// of these short files.
juce::MemoryBlock aiffWith (std::initializer_list<juce::MemoryBlock> chunks)
{
    return join ({ bytes ("FORM"), hex ("00001000"), bytes ("AIFF"), join (chunks) });
}
} // namespace

TEST (AudioFileReading, ReadsBackEveryFormat)
{
    const auto written = noise (4, 5000, 1);

    for (const auto* name : { "a.wav", "a.aiff", "a.flac" })
    {
        const auto content = readImpulseResponseFile (writeAudio (name, written, 96000.0, 24));
        ASSERT_TRUE (content) << name;
        EXPECT_EQ (content->sampleRate, 96000.0);
        // At 24 bits rounding errors lie well below -120 dB, whereas a detour through 16 bits
        // would exceed that limit.
        EXPECT_LT (residualDecibels (content->samples, written), -120.0) << name;
    }
}

TEST (AudioFileReading, GetsTheSamplesWhateverSurroundsThem)
{
    // 300,000 elements opened and none closed: a parser that recursed into them would need as many
    // levels of stack.
    const auto deepXml = bytes (juce::String::repeatedString ("<a>", 300'000).toStdString());
    const auto longSizes = riffChunk ("ds64", hex ("ff00000000000000 0400000000000000 0200000000000000 00000000"));
    // The size ffffffff stands for unknown. Without a ds64 chunk the samples run to the end of the
    // file. With one, its size of 4 bytes applies, so the "tail" behind them must not be read as
    // sound.
    const auto unknownSize = join ({ bytes ("data"), hex ("ffffffff 0040 00e0") });

    const std::pair<const char*, juce::MemoryBlock> cases[] {
        { "nested XML.wav",
          wavWith ({ wavFormat, riffChunk ("iXML", deepXml), wavSamples, riffChunk ("axml", deepXml) }) },
        { "a tag of 4 GB.wav", wavWith ({ wavFormat, wavSamples, bytes ("bext"), hex ("ffffffff") }) },
        { "an endless list.wav",
          wavWith ({ wavFormat, wavSamples, bytes ("LIST"), hex ("f0ffffff"), bytes ("adtl") }) },
        { "the format last.wav", wavWith ({ wavSamples, riffChunk ("odd ", bytes ("1")), wavFormat }) },
        { "unfinished.wav", wavWith ({ wavFormat, unknownSize }) },
        { "long sizes.wav", join ({ bytes ("RF64----WAVE"), longSizes, wavFormat, unknownSize, bytes ("tail") }) },
        { "a tag of 4 GB.aif", aiffWith ({ aiffFormat, aiffSamples, bytes ("INST"), hex ("ffffffff") }) },
        { "the format last.aif", aiffWith ({ aiffSamples, aiffFormat }) },
    };

    for (const auto& [name, data] : cases)
    {
        const auto content = read (name, data);
        ASSERT_TRUE (content) << name;
        // Also compares the length, so a sample too many or too few fails.
        EXPECT_TRUE (std::ranges::equal (channelOf (content->samples, 0), std::array { 0.5f, -0.25f })) << name;
    }
}

TEST (AudioFileReading, RefusesFormatsThatJuceWouldMisread)
{
    // The samples are the same good ones as above, so only the format can be the reason for
    // refusing.
    for (const auto* format : { "0100 0100 ffffffff 00000080 0200 8000",   // a division that overflows
                                "0100 0100 80bb0000 00770100 0200 0c00" }) // 12 bits
        EXPECT_FALSE (read ("a.wav", wavWith ({ riffChunk ("fmt ", hex (format)), wavSamples }))) << format;
}
