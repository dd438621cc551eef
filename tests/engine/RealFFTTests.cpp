/*
 * Checks a real-input transform against a spectrum summed straight from the definition in double
 * precision. The test walks through the supported kernel sets, both input modes and the powers of
 * two from 2 to 32768. Each forward result is fed back through the inverse of the same object, so
 * one block of noise proves both directions.
 */
#include "engine/RealFFT.h"

#include "support/Signals.h"
#include "support/Test.h"

#include <algorithm>
#include <complex>
#include <numbers>
#include <numeric>

namespace
{
using vortan::details::RealFFT;

// The product of index and bin is reduced modulo the length before it becomes an angle, which
// stays under one turn and keeps its precision. With 8 samples, bin 3 and i = 5, 15 % 8 leaves 7
// eighths of a turn.
std::complex<double> dftBin (std::span<const float> samples, size_t bin)
{
    std::complex<double> sum;

    for (size_t i = 0; i < samples.size(); ++i)
        sum +=
            (double) samples[i]
            * std::polar (1.0, -2.0 * std::numbers::pi * (double) (i * bin % samples.size()) / (double) samples.size());

    return sum;
}

TEST (RealFFT, MatchesTheDefinitionAndUndoesItselfWithEveryKernelSet)
{
    for (const auto* kernels : vortan::kernels::getSupportedSets())
    {
        for (const auto input : { RealFFT::Input::whole, RealFFT::Input::firstHalf })
        {
            const auto firstHalf = input == RealFFT::Input::firstHalf;

            for (size_t length = 2; length <= 32768; length *= 2)
            {
                SCOPED_TRACE (testing::Message()
                              << kernels->name << ", length " << length << (firstHalf ? ", first half" : ""));
                const auto noise = test::noise (1, (int) length, 1);
                const auto channel = test::channelOf (noise, 0);
                std::vector<float> samples (channel.begin(), channel.end()), data = samples;
                std::vector<float> re (length / 2 + 1), im (re.size()), restored (length);

                // The second half must not be read, so it holds what would spoil any bin that it reached.
                if (firstHalf)
                {
                    // The reference gets zeros where the data gets NaN: a first-half transform has
                    // to equal that of an input padded with silence.
                    std::fill (samples.begin() + (std::ptrdiff_t) length / 2, samples.end(), 0.0f);
                    std::fill (data.begin() + (std::ptrdiff_t) length / 2, data.end(),
                               std::numeric_limits<float>::quiet_NaN());
                }

                RealFFT fft (length, *kernels, input);
                fft.fft (data.data(), re.data(), im.data());

                // The bins may come in any order that holds each once, with the first and the last in their places.
                std::vector<size_t> bins (re.size());

                for (size_t position = 0; position < re.size(); ++position)
                    bins[position] = fft.getBinAt (position);

                EXPECT_EQ (bins.front(), 0u);
                EXPECT_EQ (bins.back(), length / 2);
                // Comparing the sorted positions with 0, 1, 2 and so on finds both a bin that is
                // missing and one that comes twice.
                std::vector<size_t> everyBin (bins.size());
                std::iota (everyBin.begin(), everyBin.end(), size_t { 0 });
                std::ranges::sort (bins);
                ASSERT_EQ (bins, everyBin);

                // Nothing but the final rounding to float may show. The long transforms are sampled.
                for (size_t position = 0; position<re.size(); position += length> 1024 ? 61 : 1)
                {
                    const auto bin = fft.getBinAt (position);
                    // Each reference bin costs a pass over all samples, so at 32768 only 269 of
                    // the 16385 bins are compared.
                    const auto expected = dftBin (samples, bin);
                    ASSERT_LE (std::abs (std::complex<double> (re[position], im[position]) - expected),
                               1.0e-7 * std::abs (expected))
                        << "bin " << bin << " at " << position;
                }

                EXPECT_EQ (im.front(), 0.0f);
                EXPECT_EQ (im.back(), 0.0f);

                // These two parts are zero for any real signal, so the inverse has to ignore them.
                // A single NaN read here would spread into the restored samples.
                im.front() = im.back() = std::numeric_limits<float>::quiet_NaN();
                fft.ifft (restored.data(), re.data(), im.data());

                for (size_t i = 0; i < length; ++i)
                    ASSERT_NEAR (restored[i], samples[i], 1.0e-7f) << "sample " << i;
            }
        }
    }
}
} // namespace
