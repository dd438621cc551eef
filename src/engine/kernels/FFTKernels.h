#pragma once

#include "engine/kernels/ComplexVector.h"

#include <algorithm>
#include <numbers>

namespace vortan::kernels
{
/** The real FFT in double precision, `lanes` points at a time.

    Even and odd samples are the real and imaginary parts of a complex signal of half the length, which is laid out as
    rows of one vector each. All columns are transformed side by side, with no traffic between lanes; then squares of
    `lanes` rows are transposed and transformed along the rows, and separated into the two real signals' spectra at
    once, in the order that getBinAt() gives.

    The inverse runs the same steps backwards, each undone by its adjoint: real and imaginary parts exchanged, which
    turns each forward transform and twiddle into its inverse.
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
        const auto numRows = plan.size / lanes;
        const auto numPasses = countColumnPasses (numRows);
        const auto skipped = loadsInFirstPass (numRows, plan.firstHalfOnly) ? 1 : 0;
        const auto intoWork = [work = plan.work] (size_t point, const Complex& value) { value.store (work, point); };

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
            else if (sweep <= numPasses)
            {
                columnPass<false> (plan, sweep - 1, intoWork);
            }
            else if (sweep == numPasses + 1)
            {
                finalPass<false> (plan, intoWork);
            }
            else
            {
                transformRows (plan, spectrum);
            }
        }
    }

    /** Runs the sweeps from firstSweep up to endSweep, of countInverseSweeps(). */
    [[gnu::flatten]] static void inverse (const FFTPlan& sharedPlan, Split<const float> spectrum, float* samples,
                                          size_t firstSweep, size_t endSweep) noexcept
    {
        const auto plan = sharedPlan;
        const auto numPasses = countColumnPasses (plan.size / lanes);
        const auto intoWork = [work = plan.work] (size_t point, const Complex& value) { value.store (work, point); };
        const auto intoSamples = [samples] (size_t point, const Complex& value)
        { value.withPartsSwapped().storeInterleaved (samples + 2 * point); };

        for (auto sweep = firstSweep; sweep < endSweep; ++sweep)
        {
            if (sweep == 0)
            {
                untransformRows (plan, spectrum);
            }
            else if (sweep == 1)
            {
                if (numPasses == 0)
                    finalPass<true> (plan, intoSamples);
                else
                    finalPass<true> (plan, intoWork);
            }
            else
            {
                const auto pass = numPasses + 1 - sweep;

                if (pass == 0)
                    columnPass<true> (plan, pass, intoSamples);
                else
                    columnPass<true> (plan, pass, intoWork);
            }
        }
    }

private:
    using Complex = ComplexVector<double, lanes>;

    static constexpr auto unitRows = getUnitRows (lanes);
    static constexpr auto halfUnit = unitRows / 2;
    static constexpr auto unitBins = unitRows * lanes;

    /** A radix-4 pass of decimation in frequency over the columns, which leaves the rows in bit-reversed order, or
        its adjoint.
    */
    template <bool adjoint, typename Sink>
    static void columnPass (const FFTPlan& plan, size_t pass, Sink sink) noexcept
    {
        const auto numRows = plan.size / lanes;
        const auto groupRows = numRows >> (2 * pass);
        const auto quarterRows = groupRows / 4, twiddleStep = numRows / groupRows;
        const auto quarter = quarterRows * lanes;

        for (size_t firstRow = 0; firstRow < numRows; firstRow += groupRows)
        {
            for (size_t row = 0; row < quarterRows; ++row)
            {
                const auto point = (firstRow + row) * lanes;
                const auto twiddle = [&] (size_t i)
                { return Complex::broadcast (plan.columnTwiddles, i * row * twiddleStep); };
                Complex x[4];

                if constexpr (adjoint)
                {
                    x[0] = Complex::load (plan.work, point);

                    for (size_t i = 1; i < 4; ++i)
                        x[i] = Complex::load (plan.work, point + reverseBits<4> (i) * quarter) * twiddle (i);

                    dft<4> (x);

                    for (size_t i = 0; i < 4; ++i)
                        sink (point + i * quarter, x[i]);
                }
                else
                {
                    for (size_t i = 0; i < 4; ++i)
                        x[i] = Complex::load (plan.work, point + i * quarter);

                    dft<4> (x);
                    sink (point, x[0]);

                    for (size_t i = 1; i < 4; ++i)
                        sink (point + reverseBits<4> (i) * quarter, x[i] * twiddle (i));
                }
            }
        }
    }

    /** The last pass over the columns, whose groups are too small to need a table of twiddles, or its adjoint. */
    template <bool adjoint, typename Sink>
    static void finalPass (const FFTPlan& plan, Sink sink) noexcept
    {
        const auto numRows = plan.size / lanes;

        switch (numRows >> (2 * countColumnPasses (numRows)))
        {
            case 8: finalPass<adjoint, 8> (plan.work, numRows, sink); break;
            case 4: finalPass<adjoint, 4> (plan.work, numRows, sink); break;
            case 2: finalPass<adjoint, 2> (plan.work, numRows, sink); break;
            default: finalPass<adjoint, 1> (plan.work, numRows, sink); break;
        }
    }

    template <bool adjoint, size_t groupRows, typename Sink>
    static void finalPass (Split<double> work, size_t numRows, Sink sink) noexcept
    {
        // Forwards, a group of one is left as it is.
        if (groupRows == 1 && ! adjoint)
            return;

        for (size_t firstRow = 0; firstRow < numRows; firstRow += groupRows)
        {
            Complex x[groupRows];

            for (size_t i = 0; i < groupRows; ++i)
                x[i] = Complex::load (work, (firstRow + (adjoint ? reverseBits<groupRows> (i) : i)) * lanes);

            dft<groupRows> (x);

            for (size_t i = 0; i < groupRows; ++i)
                sink ((firstRow + (adjoint ? i : reverseBits<groupRows> (i))) * lanes, x[i]);
        }
    }

    /** Transforms the rows of each unit and separates them into the real spectrum. */
    static void transformRows (const FFTPlan& plan, Split<float> spectrum) noexcept
    {
        const auto numRows = plan.size / lanes;
        Complex points[unitRows] {};

        transformUnit (plan, 0, points);
        separateFirstUnit (plan, points, spectrum);

        for (size_t unit = 1; unit < numRows / unitRows; ++unit)
        {
            transformUnit (plan, unit, points);

            for (size_t vector = 0; vector < halfUnit; ++vector)
            {
                const auto mirrored = unitRows - 1 - vector;
                const auto low = points[vector];
                const auto high = points[mirrored].withLanesReversed().conjugate();
                const auto twiddle = Complex::load (plan.unitTwiddles, (unit * halfUnit + vector) * lanes);

                const auto even = low + high;
                const auto odd = (low - high) * twiddle;

                ((even + odd) * 0.5).store (spectrum, (unit * unitRows + vector) * lanes);
                ((even - odd) * 0.5).conjugate().withLanesReversed().store (spectrum,
                                                                           (unit * unitRows + mirrored) * lanes);
            }
        }
    }

    /** Undoes transformRows(). */
    static void untransformRows (const FFTPlan& plan, Split<const float> spectrum) noexcept
    {
        const auto numRows = plan.size / lanes;
        const auto scale = 0.5 / (double) plan.size;
        Complex points[unitRows] {};

        combineFirstUnit (plan, spectrum, points, scale);
        untransformUnit (plan, 0, points);

        for (size_t unit = 1; unit < numRows / unitRows; ++unit)
        {
            for (size_t vector = 0; vector < halfUnit; ++vector)
            {
                const auto mirrored = unitRows - 1 - vector;
                const auto low = Complex::load (spectrum, (unit * unitRows + vector) * lanes);
                const auto high =
                    Complex::load (spectrum, (unit * unitRows + mirrored) * lanes).withLanesReversed().conjugate();
                const auto twiddle = Complex::load (plan.unitTwiddles, (unit * halfUnit + vector) * lanes);

                const auto even = low + high;
                const auto odd = (low - high) * twiddle.conjugate();

                points[vector] = (even + odd) * scale;
                points[mirrored] = ((even - odd) * scale).conjugate().withLanesReversed();
            }

            untransformUnit (plan, unit, points);
        }
    }

    /** Fetches the rows of a unit, twiddles, transposes and transforms them. */
    static void transformUnit (const FFTPlan& plan, size_t unit, Complex (&points)[unitRows]) noexcept
    {
        const auto numRows = plan.size / lanes;

        for (size_t first = 0; first < std::min (unitRows, numRows); first += lanes)
        {
            Complex square[lanes];

            for (size_t i = 0; i < lanes; ++i)
            {
                const auto row = getUnitRow (numRows, lanes, unit, first + i);
                square[i] = Complex::load (plan.work, plan.rowOrder[row] * lanes)
                            * Complex::load (plan.laneTwiddles, row * lanes);
            }

            Complex::transpose (square);
            dft<lanes> (square);
            std::copy_n (square, lanes, points + first);
        }
    }

    /** The adjoint of transformUnit(), whose result it leaves with real and imaginary parts exchanged. */
    static void untransformUnit (const FFTPlan& plan, size_t unit, const Complex (&points)[unitRows]) noexcept
    {
        const auto numRows = plan.size / lanes;

        for (size_t first = 0; first < std::min (unitRows, numRows); first += lanes)
        {
            Complex square[lanes];

            for (size_t i = 0; i < lanes; ++i)
                square[i] = points[first + i].withPartsSwapped();

            dft<lanes> (square);
            Complex::transpose (square);

            for (size_t i = 0; i < lanes; ++i)
            {
                const auto row = getUnitRow (numRows, lanes, unit, first + i);
                (square[i] * Complex::load (plan.laneTwiddles, row * lanes)).store (plan.work, plan.rowOrder[row] * lanes);
            }
        }
    }

    /** Where in the first unit the mirror image of a bin lies. Bin 0 is its own; the real spectrum's last bin is
        stored beyond the units.
    */
    static constexpr size_t mirrorInFirstUnit (size_t entry) noexcept
    {
        if constexpr (lanes == 1)
        {
            return entry;
        }
        else
        {
            const auto vector = entry / lanes, lane = entry % lanes;
            const auto mirroredVector = (lane == 0 ? lanes - vector : lanes - 1 - vector) % lanes;
            return mirroredVector * lanes + (lanes - lane) % lanes;
        }
    }

    struct Scalar
    {
        double re, im;

        Scalar operator+ (Scalar other) const noexcept { return { re + other.re, im + other.im }; }
        Scalar operator- (Scalar other) const noexcept { return { re - other.re, im - other.im }; }
        Scalar operator* (Scalar other) const noexcept
        {
            return { re * other.re - im * other.im, re * other.im + im * other.re };
        }
        Scalar operator* (double factor) const noexcept { return { re * factor, im * factor }; }
        Scalar conjugate() const noexcept { return { re, -im }; }
    };

    static Scalar getRealTwiddle (const FFTPlan& plan, size_t bin) noexcept
    {
        if (2 * bin <= plan.size)
            return { plan.realTwiddles.re[bin], plan.realTwiddles.im[bin] };

        return Scalar { plan.realTwiddles.re[plan.size - bin], plan.realTwiddles.im[plan.size - bin] }.conjugate();
    }

    static void separateFirstUnit (const FFTPlan& plan, const Complex (&points)[unitRows],
                                   Split<float> spectrum) noexcept
    {
        double re[unitBins], im[unitBins];

        for (size_t vector = 0; vector < unitRows; ++vector)
            points[vector].store (Split<double> { re, im }, vector * lanes);

        for (size_t entry = 0; entry < std::min (unitBins, plan.size); ++entry)
        {
            const auto mirror = mirrorInFirstUnit (entry);
            const auto low = Scalar { re[entry], im[entry] };
            const auto high = Scalar { re[mirror], -im[mirror] };
            const auto bin = getBinAt (plan.size, lanes, entry);
            const auto result = ((low + high) + (low - high) * getRealTwiddle (plan, bin)) * 0.5;

            spectrum.re[entry] = (float) result.re;
            spectrum.im[entry] = (float) result.im;
        }

        spectrum.re[0] = (float) (re[0] + im[0]);
        spectrum.re[plan.size] = (float) (re[0] - im[0]);
        spectrum.im[0] = spectrum.im[plan.size] = 0.0f;
    }

    static void combineFirstUnit (const FFTPlan& plan, Split<const float> spectrum, Complex (&points)[unitRows],
                                  double scale) noexcept
    {
        double re[unitBins] {}, im[unitBins] {};
        const double dc = spectrum.re[0], nyquist = spectrum.re[plan.size];
        re[0] = (dc + nyquist) * scale;
        im[0] = (dc - nyquist) * scale;

        for (size_t entry = 1; entry < std::min (unitBins, plan.size); ++entry)
        {
            const auto mirror = mirrorInFirstUnit (entry);
            const auto low = Scalar { spectrum.re[entry], spectrum.im[entry] };
            const auto high = Scalar { spectrum.re[mirror], -spectrum.im[mirror] };
            const auto bin = getBinAt (plan.size, lanes, entry);
            const auto result = ((low + high) + (low - high) * getRealTwiddle (plan, bin).conjugate()) * scale;

            re[entry] = result.re;
            im[entry] = result.im;
        }

        for (size_t vector = 0; vector < unitRows; ++vector)
            points[vector] = Complex::load (re + vector * lanes, im + vector * lanes);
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
};
} // namespace vortan::kernels
