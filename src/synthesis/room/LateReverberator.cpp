/*
 * Adds a decaying tail to a response, block by block, from sixteen feedback delay lines for each
 * octave band. Band after band, a block is read from the lines, added to the output, mixed across
 * the lines and written back with the filtered input on top. The bands take turns with one set of
 * work blocks, so these steps cannot be interleaved. The write position is shared too, and moves
 * only after the last band.
 */
#include "synthesis/room/LateReverberator.h"

namespace
{
/** The squares of the primes from 23 to 89, so that the echoes of no two lines keep step. */
constexpr std::array lineDelays { 529,  841,  961,  1369, 1681, 1849, 2209, 2809,
                                  3481, 3721, 4489, 5041, 5329, 6241, 6889, 7921 };

static_assert (lineDelays.front() >= LateReverberator::blockSize, "A block is read before it is written");

constexpr float tailGain = 16.0f;
} // namespace

LateReverberator::LateReverberator (double sampleRate, const BandValues& decayTimes)
    : splitter (sampleRate), delayLines (numOctaveBands * numLines, lineDelays.back() + blockSize)
{
    static_assert (lineDelays.size() == numLines);

    // A fall of 60 dB is a factor of 1000, hence the -3. At 44100 Hz and a decay time of 1 s, the
    // line of 529 samples gets a gain of about 0.92 and the line of 7921 about 0.29, so both fall
    // at the same rate per second.
    for (size_t band = 0; band < numOctaveBands; ++band)
        for (size_t line = 0; line < numLines; ++line)
            gains[band][line] =
                static_cast<float> (std::pow (10.0, -3.0 * lineDelays[line] / sampleRate / decayTimes[band]));
}

void LateReverberator::process (juce::AudioBuffer<float>& response, int start) noexcept
{
    const auto numSamples = std::min (blockSize, response.getNumSamples() - start);

    // The input is copied before any output is added, because channel 0 holds both. A short last
    // block stays padded with zeros.
    Block input {};
    std::copy_n (response.getReadPointer (0, start), numSamples, input.begin());

    for (size_t band = 0; band < numOctaveBands; ++band)
    {
        readLines (band);

        for (int channel = 0; channel < response.getNumChannels(); ++channel)
            response.addFrom (channel, start, lineBlocks[static_cast<size_t> (channel)].data(), numSamples, tailGain);

        mixLines();
        feedLines (band, input);
    }

    delayLines.advance (blockSize);
}

void LateReverberator::readLines (size_t band) noexcept
{
    for (size_t line = 0; line < numLines; ++line)
        delayLines.read (getBankIndex (band, line), lineDelays[line], gains[band][line], lineBlocks[line]);
}

/*  The mixing matrix is the Kronecker product of a 4 x 4 Householder reflection with itself. With the lines set out
    in a square, that is one reflection of each row and one of each column, in place of 256 multiplications.
*/
void LateReverberator::mixLines() noexcept
{
    constexpr size_t side = 4;

    const auto reflect = [] (Block& a, Block& b, Block& c, Block& d)
    {
        for (size_t i = 0; i < blockSize; ++i)
        {
            // Taking half the sum from each keeps the energy of the four: 1, 0, 0, 0 becomes 0.5,
            // -0.5, -0.5, -0.5. The decay is thus left to the line gains alone.
            const auto halfSum = 0.5f * (a[i] + b[i] + c[i] + d[i]);
            a[i] -= halfSum;
            b[i] -= halfSum;
            c[i] -= halfSum;
            d[i] -= halfSum;
        }
    };

    for (size_t row = 0; row < numLines; row += side)
        reflect (lineBlocks[row], lineBlocks[row + 1], lineBlocks[row + 2], lineBlocks[row + 3]);

    for (size_t column = 0; column < side; ++column)
        reflect (lineBlocks[column], lineBlocks[column + side], lineBlocks[column + 2 * side],
                 lineBlocks[column + 3 * side]);
}

// The input comes by value, since the splitter filters it in place and the next band needs it
// unfiltered.
void LateReverberator::feedLines (size_t band, Block input) noexcept
{
    splitter.processBand (input, band);

    for (size_t line = 0; line < numLines; ++line)
    {
        juce::FloatVectorOperations::add (lineBlocks[line].data(), input.data(), blockSize);
        delayLines.write (getBankIndex (band, line), lineBlocks[line]);
    }
}
