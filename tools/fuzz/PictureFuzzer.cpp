/*
 * Tries the same bytes twice, as a WAV file with a picture inside and as a bare picture.
 */
#include "Fuzzer.h"

#include "processor/state/pictures/EmbeddedPicture.h"
#include "processor/state/pictures/PictureDecoding.h"
#include "support/Pictures.h"
#include "support/RiffChunks.h"

std::vector<juce::MemoryBlock> createSeeds()
{
    using namespace test;

    auto seeds = getSamplePictures();
    const auto list = riffChunk ("LIST", join ({ bytes ("INFO"), riffChunk ("IPIC", seeds.back()) }));
    // Holds both kinds of embedded picture, IPIC within LIST and a pict chunk.
    seeds.push_back (wavWith ({ riffChunk ("data", bytes ("123")), list, riffChunk ("pict", seeds.front()) }));
    return seeds;
}

void fuzz (std::span<const uint8_t> input)
{
    juce::MemoryInputStream wav (input.data(), input.size(), false);
    extractImageFromWav (wav);
    decodePicture (input);
}
