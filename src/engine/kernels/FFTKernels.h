#pragma once

#include "engine/kernels/ComplexVector.h"

#include <numbers>

namespace vortan::kernels
{
/** The real FFT in double precision, `lanes` points at a time.

    Even and odd samples are the real and imaginary parts of a complex signal of half the length, which is laid out as
    rows of one vector each. All columns are transformed side by side, with no traffic between lanes; then squares of
    `lanes` rows are transposed and transformed along the rows. A last pass separates the two real signals' spectra.
*/
template <size_t lanes>
class FFTKernels
{
public:
    /** Runs the sweeps from firstSweep up to endSweep, of countForwardSweeps(). */
    [[gnu::flatten]] static void forward (const FFTPlan& sharedPlan, const float* samples, Split<float> spectrum,
                                          size_t firstSweep, size_t endSweep) noexcept
    {
        const auto plan = sharedPlan; // A copy cannot be aliased by the stores, so it stays in registers.
        const auto result = plan.result;
        const auto numRows = plan.size / lanes;
        const auto numPasses = countColumnPasses (numRows);
        const auto skipped = loadsInFirstPass (numRows, plan.firstHalfOnly) ? 1 : 0;

        for (auto sweep = firstSweep + skipped; sweep < endSweep + skipped; ++sweep)
        {
            if (sweep == 1 && skipped == 1)
            {
                loadingFirstPass (plan, samples);
            }
            else if (sweep == 0)
            {
                const auto numSamples = plan.firstHalfOnly ? plan.size : 2 * plan.size;

                for (size_t point = 0; point < plan.size; point += lanes)
                {
                    if (2 * (point + lanes) <= numSamples)
                        Complex::loadInterleaved (samples + 2 * point).store (plan.work, point);
                    else if (2 * point >= numSamples)
                        Complex {}.store (plan.work, point);
                    else
                        Complex::loadInterleaved (padded (samples, 2 * point, numSamples).samples)
                            .store (plan.work, point);
                }
            }
            else if (sweep <= numPasses + 2)
            {
                transformSweep (plan, sweep - 1,
                                [result] (size_t point, const Complex& value) { value.store (result, point); });
            }
            else
            {
                result.re[plan.size] = result.re[0];
                result.im[plan.size] = result.im[0];
                combineMirroredBins<Direction::forward> (plan, result, spectrum, 0.5);
                spectrum.im[0] = spectrum.im[plan.size] = 0.0f;
            }
        }
    }

    /** Runs the sweeps from firstSweep up to endSweep, of countInverseSweeps(). */
    [[gnu::flatten]] static void inverse (const FFTPlan& sharedPlan, Split<const float> spectrum, float* samples,
                                          size_t firstSweep, size_t endSweep) noexcept
    {
        auto plan = sharedPlan;

        for (auto sweep = firstSweep; sweep < endSweep; ++sweep)
        {
            if (sweep == 0)
            {
                const auto scale = 0.5 / (double) plan.size;
                const double dc = spectrum.re[0];
                const double nyquist = spectrum.re[plan.size];

                combineMirroredBins<Direction::inverse> (plan, spectrum, plan.work, scale);
                plan.work.re[0] = (dc + nyquist) * scale;
                plan.work.im[0] = (dc - nyquist) * scale;
            }
            else
            {
                // Swapping real and imaginary parts before and after the forward transform makes it the inverse.
                auto swapped = plan;
                swapped.work = { plan.work.im, plan.work.re };

                transformSweep (swapped, sweep - 1,
                                [samples] (size_t point, const Complex& value)
                                { value.withPartsSwapped().storeInterleaved (samples + 2 * point); });
            }
        }
    }

private:
    using Complex = ComplexVector<double, lanes>;

    enum class Direction
    {
        forward,
        inverse
    };

    /** One sweep over the work area: a pass over the columns, the last of them, or the rows, which hand the result to
        the sink a vector at a time.
    */
    template <typename Sink>
    static void transformSweep (const FFTPlan& plan, size_t sweep, Sink sink) noexcept
    {
        const auto numRows = plan.size / lanes;
        const auto numPasses = countColumnPasses (numRows);

        if (sweep < numPasses)
        {
            const auto groupRows = numRows >> (2 * sweep);

            for (size_t firstRow = 0; firstRow < numRows; firstRow += groupRows)
                radix4Pass (plan, firstRow, groupRows / 4, numRows / groupRows);
        }
        else if (sweep == numPasses)
        {
            switch (numRows >> (2 * numPasses))
            {
                case 8: finalPass<8> (plan.work, numRows); break;
                case 4: finalPass<4> (plan.work, numRows); break;
                case 2: finalPass<2> (plan.work, numRows); break;
                default: break;
            }
        }
        else
        {
            transformRows (plan, numRows, sink);
        }
    }

    /** Transposes squares of `lanes` rows and transforms them along the rows. */
    template <typename Sink>
    static void transformRows (const FFTPlan& plan, size_t numRows, Sink sink) noexcept
    {
        for (size_t firstRow = 0; firstRow < numRows; firstRow += lanes)
        {
            Complex square[lanes];

            for (size_t i = 0; i < lanes; ++i)
                square[i] = Complex::load (plan.work, plan.rowOrder[firstRow + i] * lanes)
                            * Complex::load (plan.laneTwiddles, (firstRow + i) * lanes);

            Complex::transpose (square);
            dft<lanes> (square);

            for (size_t i = 0; i < lanes; ++i)
                sink (firstRow + i * numRows, square[i]);
        }
    }

    /** A pass of decimation in frequency, which leaves the rows in bit-reversed order. */
    static void radix4Pass (const FFTPlan& plan, size_t firstRow, size_t quarterRows, size_t twiddleStep) noexcept
    {
        const auto quarter = quarterRows * lanes;

        for (size_t row = 0; row < quarterRows; ++row)
        {
            const auto point = (firstRow + row) * lanes;
            Complex x[4];

            for (size_t i = 0; i < 4; ++i)
                x[i] = Complex::load (plan.work, point + i * quarter);

            dft<4> (x);
            x[0].store (plan.work, point);

            for (size_t i = 1; i < 4; ++i)
                (x[i] * Complex::broadcast (plan.columnTwiddles, i * row * twiddleStep))
                    .store (plan.work, point + reverseBits<4> (i) * quarter);
        }
    }

    /** The samples of `lanes` points from sample `first` on, with zeros from sample `end` on: for transforms too short
        to load the first half in whole vectors.
    */
    struct Chunk
    {
        float samples[2 * lanes];
    };

    static Chunk padded (const float* samples, size_t first, size_t end) noexcept
    {
        Chunk chunk;

        for (size_t i = 0; i < 2 * lanes; ++i)
            chunk.samples[i] = first + i < end ? samples[first + i] : 0.0f;

        return chunk;
    }

    /** The first pass over the columns, straight from samples whose second half is zero: of the four points that it
        combines, the last two are zeros.
    */
    static void loadingFirstPass (const FFTPlan& plan, const float* samples) noexcept
    {
        const auto quarter = plan.size / 4;

        for (size_t point = 0; point < quarter; point += lanes)
        {
            const auto a = Complex::loadInterleaved (samples + 2 * point);
            const auto b = Complex::loadInterleaved (samples + 2 * (point + quarter));
            const auto turned = b.timesMinusI();
            const auto row = point / lanes;

            (a + b).store (plan.work, point);
            ((a - b) * Complex::broadcast (plan.columnTwiddles, 2 * row)).store (plan.work, point + quarter);
            ((a + turned) * Complex::broadcast (plan.columnTwiddles, row)).store (plan.work, point + 2 * quarter);
            ((a - turned) * Complex::broadcast (plan.columnTwiddles, 3 * row)).store (plan.work, point + 3 * quarter);
        }
    }

    /** Groups this small need no table of twiddles. */
    template <size_t groupRows>
    static void finalPass (Split<double> work, size_t numRows) noexcept
    {
        for (size_t firstRow = 0; firstRow < numRows; firstRow += groupRows)
        {
            Complex x[groupRows];

            for (size_t i = 0; i < groupRows; ++i)
                x[i] = Complex::load (work, (firstRow + i) * lanes);

            dft<groupRows> (x);

            for (size_t i = 0; i < groupRows; ++i)
                x[i].store (work, (firstRow + reverseBits<groupRows> (i)) * lanes);
        }
    }

    template <size_t count>
    static constexpr size_t reverseBits (size_t index) noexcept
    {
        if constexpr (count == 1)
            return 0;
        else
            return (index % 2) * (count / 2) + reverseBits<count / 2> (index / 2);
    }

    /** A transform of up to eight points that stays in registers, in natural order. */
    template <size_t count>
    static void dft (Complex* x) noexcept
    {
        if constexpr (count > 1)
        {
            constexpr auto half = count / 2;
            Complex even[half], odd[half];

            for (size_t i = 0; i < half; ++i)
            {
                even[i] = x[i] + x[i + half];
                odd[i] = rotateByEighths (x[i] - x[i + half], i * 8 / count);
            }

            dft<half> (even);
            dft<half> (odd);

            for (size_t i = 0; i < half; ++i)
            {
                x[2 * i] = even[i];
                x[2 * i + 1] = odd[i];
            }
        }
    }

    /** Clockwise, by 0 to 3 eighths of a turn. */
    static Complex rotateByEighths (const Complex& value, size_t eighths) noexcept
    {
        const auto turned = eighths >= 2 ? value.timesMinusI() : value;
        return eighths % 2 == 1 ? (turned + turned.timesMinusI()) * (1.0 / std::numbers::sqrt2) : turned;
    }

    /** Converts between the complex signal's spectrum and the real one's: bins k and size - k of one follow from the
        same two of the other.
    */
    template <Direction direction, typename Source, typename Destination>
    static void combineMirroredBins (const FFTPlan& plan, Split<Source> source, Split<Destination> destination,
                                     double scale) noexcept
    {
        const auto middle = plan.size / 2;
        destination.re[middle] = (Destination) (2.0 * scale * source.re[middle]);
        destination.im[middle] = (Destination) (-2.0 * scale * source.im[middle]);

        for (size_t bin = 0; 2 * bin < plan.size; bin += lanes)
        {
            const auto mirroredBin = plan.size - bin - (lanes - 1);
            const auto low = Complex::load (source, bin);
            const auto high = Complex::load (source, mirroredBin).withLanesReversed().conjugate();
            const auto twiddle = Complex::load (plan.realTwiddles, bin);

            const auto even = low + high;
            const auto odd = (low - high) * (direction == Direction::forward ? twiddle : twiddle.conjugate());

            ((even + odd) * scale).store (destination, bin);
            ((even - odd) * scale).conjugate().withLanesReversed().store (destination, mirroredBin);
        }
    }
};
} // namespace vortan::kernels
