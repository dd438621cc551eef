#pragma once

#include "engine/kernels/ComplexVector.h"

#include <algorithm>
#include <array>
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
        const auto depthFirstPass = findDepthFirstPass (numRows);
        const auto intoWork = [work = plan.work] (size_t, size_t index, const Complex& value)
        { value.store (work, index); };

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
                        Complex::loadInterleaved (samples + 2 * point).store (plan.work, getWorkIndex (point));
                    else if (2 * point >= numSamples)
                        Complex {}.store (plan.work, getWorkIndex (point));
                    else
                        Complex::loadInterleaved (padded (samples, 2 * point, numSamples).samples)
                            .store (plan.work, getWorkIndex (point));
                }
            }
            else if (sweep <= numPasses + 1 && sweep > depthFirstPass && depthFirstPass > 0)
            {
                depthFirstPiece<false> (plan, sweep - 1 - depthFirstPass, intoWork);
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
        const auto depthFirstPass = findDepthFirstPass (plan.size / lanes);
        const auto intoWork = [work = plan.work] (size_t, size_t index, const Complex& value)
        { value.store (work, index); };
        const auto intoSamples = [samples] (size_t point, size_t, const Complex& value)
        { value.withPartsSwapped().storeInterleaved (samples + 2 * point); };

        for (auto sweep = firstSweep; sweep < endSweep; ++sweep)
        {
            if (sweep == 0)
            {
                untransformRows (plan, spectrum);
            }
            else if (depthFirstPass > 0 && sweep <= numPasses + 1 - depthFirstPass)
            {
                depthFirstPiece<true> (plan, sweep - 1, intoWork);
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

    /** A pass combines four points a quarter of a group apart. From a multiple of this many points on, each of the
        four stays within one stretch of the work area, so that where they lie follows from where the run begins,
        without a division for each.
    */
    static constexpr size_t getRunPoints (size_t quarter) noexcept { return std::min (quarter, workStretch); }

    /** Where in the work area the four points of a run begin, from the first point of the first quarter. */
    static std::array<size_t, 4> getRunStarts (size_t firstPoint, size_t quarter) noexcept
    {
        return { getWorkIndex (firstPoint), getWorkIndex (firstPoint + quarter),
                 getWorkIndex (firstPoint + 2 * quarter), getWorkIndex (firstPoint + 3 * quarter) };
    }

    /** A radix-4 pass of decimation in frequency over the columns, which leaves the rows in bit-reversed order, or
        its adjoint.
    */
    template <bool adjoint, typename Sink>
    static void columnPass (const FFTPlan& plan, size_t pass, Sink sink) noexcept
    {
        columnPass<adjoint> (plan, pass, sink, 0, plan.size / lanes);
    }

    /** The part of a pass over the columns from one row up to another, at bounds of its groups. */
    template <bool adjoint, typename Sink>
    static void columnPass (const FFTPlan& plan, size_t pass, Sink sink, size_t beginRow, size_t endRow) noexcept
    {
        const auto numRows = plan.size / lanes;
        const auto groupRows = numRows >> (2 * pass);
        const auto quarterRows = groupRows / 4, twiddleStep = numRows / groupRows;
        const auto quarter = quarterRows * lanes;

        const auto runRows = getRunPoints (quarter) / lanes;

        for (auto firstRow = beginRow; firstRow < endRow; firstRow += groupRows)
        {
            for (size_t runRow = 0; runRow < quarterRows; runRow += runRows)
            {
                const auto runStarts = getRunStarts ((firstRow + runRow) * lanes, quarter);

                for (auto row = runRow; row < runRow + runRows; ++row)
                {
                    const auto point = (firstRow + row) * lanes;
                    const auto at = [&, offset = (row - runRow) * lanes] (size_t i) { return runStarts[i] + offset; };
                    const auto twiddle = [&] (size_t i)
                    { return Complex::broadcast (plan.columnTwiddles, i * row * twiddleStep); };
                    Complex x[4];

                    if constexpr (adjoint)
                    {
                        x[0] = Complex::load (plan.work, at (0));

                        for (size_t i = 1; i < 4; ++i)
                            x[i] = Complex::load (plan.work, at (reverseBits<4> (i))) * twiddle (i);

                        dft<4> (x);

                        for (size_t i = 0; i < 4; ++i)
                            sink (point + i * quarter, at (i), x[i]);
                    }
                    else
                    {
                        for (size_t i = 0; i < 4; ++i)
                            x[i] = Complex::load (plan.work, at (i));

                        dft<4> (x);
                        sink (point, at (0), x[0]);

                        for (size_t i = 1; i < 4; ++i)
                            sink (point + reverseBits<4> (i) * quarter, at (reverseBits<4> (i)), x[i] * twiddle (i));
                    }
                }
            }
        }
    }

    /** The last pass over the columns, whose groups are too small to need a table of twiddles, with the twiddles of
        the rows' transforms; or its adjoint.
    */
    template <bool adjoint, typename Sink>
    static void finalPass (const FFTPlan& plan, Sink sink, size_t beginRow = 0, size_t endRow = 0) noexcept
    {
        const auto numRows = plan.size / lanes;
        endRow = endRow == 0 ? numRows : endRow;

        switch (numRows >> (2 * countColumnPasses (numRows)))
        {
            case 8: finalPass<adjoint, 8> (plan, sink, beginRow, endRow); break;
            case 4: finalPass<adjoint, 4> (plan, sink, beginRow, endRow); break;
            case 2: finalPass<adjoint, 2> (plan, sink, beginRow, endRow); break;
            default: finalPass<adjoint, 1> (plan, sink, beginRow, endRow); break;
        }
    }

    template <bool adjoint, size_t groupRows, typename Sink>
    static void finalPass (const FFTPlan& plan, Sink sink, size_t beginRow, size_t endRow) noexcept
    {
        // A group of one needs no transform, and one lane no twiddles.
        if (groupRows == 1 && lanes == 1 && ! adjoint)
            return;

        const auto twiddled = [&plan] (size_t point, const Complex& value)
        { return lanes == 1 ? value : value * Complex::load (plan.laneTwiddles, point); };

        // A group lies within one stretch of the work area.
        for (auto firstRow = beginRow; firstRow < endRow; firstRow += groupRows)
        {
            const auto start = getWorkIndex (firstRow * lanes);
            Complex x[groupRows];

            for (size_t i = 0; i < groupRows; ++i)
            {
                const auto row = reverseBits<groupRows> (i);
                x[i] = adjoint ? twiddled ((firstRow + row) * lanes, Complex::load (plan.work, start + row * lanes))
                               : Complex::load (plan.work, start + i * lanes);
            }

            dft<groupRows> (x);

            for (size_t i = 0; i < groupRows; ++i)
            {
                if constexpr (adjoint)
                {
                    sink ((firstRow + i) * lanes, start + i * lanes, x[i]);
                }
                else
                {
                    const auto row = reverseBits<groupRows> (i);
                    const auto point = (firstRow + row) * lanes;
                    sink (point, start + row * lanes, twiddled (point, x[i]));
                }
            }
        }
    }

    /** Groups of up to this many points stay in the first-level cache, along with the twiddles and the stack, through
        all of their remaining passes; see depthFirstPiece().
    */
    static constexpr size_t maxCachedGroupPoints = 1024;

    /** The first pass over the columns whose groups stay in the first-level cache, or 0 where the whole work area
        does, or no group does before the last pass.
    */
    static constexpr size_t findDepthFirstPass (size_t numRows) noexcept
    {
        const auto numPasses = countColumnPasses (numRows);
        size_t pass = 0;

        while (pass < numPasses && (numRows >> (2 * pass)) * lanes > maxCachedGroupPoints)
            ++pass;

        return pass == numPasses ? 0 : pass;
    }

    /** From the first pass whose groups fit the first-level cache on, each group is taken through the passes that
        remain, the last one included, before the next group is read: a long transform then streams its work area
        from the second-level cache only in its first passes. The groups are shared out among as many sweeps as there
        are passes in this stretch, so that each sweep costs about one pass. The adjoint runs the passes backwards.
    */
    template <bool adjoint, typename Sink>
    static void depthFirstPiece (const FFTPlan& plan, size_t piece, Sink sink) noexcept
    {
        const auto numRows = plan.size / lanes;
        const auto numPasses = countColumnPasses (numRows);
        const auto firstPass = findDepthFirstPass (numRows);
        const auto numPieces = numPasses + 1 - firstPass;
        const auto groupRows = numRows >> (2 * firstPass), numGroups = numRows / groupRows;

        for (auto group = numGroups * piece / numPieces; group < numGroups * (piece + 1) / numPieces; ++group)
        {
            const auto beginRow = group * groupRows, endRow = beginRow + groupRows;

            if constexpr (adjoint)
            {
                finalPass<true> (plan, sink, beginRow, endRow);

                for (auto pass = numPasses; pass-- > firstPass;)
                    columnPass<true> (plan, pass, sink, beginRow, endRow);
            }
            else
            {
                for (auto pass = firstPass; pass < numPasses; ++pass)
                    columnPass<false> (plan, pass, sink, beginRow, endRow);

                finalPass<false> (plan, sink, beginRow, endRow);
            }
        }
    }

    /** Transforms the rows of each unit and separates them into the real spectrum. */
    static void transformRows (const FFTPlan& plan, Split<float> spectrum) noexcept
    {
        const auto numRows = plan.size / lanes;
        Complex points[unitRows] {};

        transformUnit (plan, 0, points);

        for (size_t vector = 0; vector < unitRows; ++vector)
        {
            const auto [low, high] = getFirstUnitPair (points, vector);
            const auto twiddle = Complex::load (plan.unitTwiddles, vector * lanes);
            ((low + high + (low - high) * twiddle) * 0.5).store (spectrum, vector * lanes);
        }

        const auto dc = points[0].re[0], oddDC = points[0].im[0];
        spectrum.re[0] = (float) (dc + oddDC);
        spectrum.re[plan.size] = (float) (dc - oddDC);
        spectrum.im[0] = spectrum.im[plan.size] = 0.0f;

        for (size_t unit = 1; unit < numRows / unitRows; ++unit)
        {
            transformUnit (plan, unit, points);

            for (size_t vector = 0; vector < halfUnit; ++vector)
            {
                const auto mirrored = unitRows - 1 - vector;
                const auto low = points[vector];
                const auto high = points[mirrored].withNeighboursSwapped().conjugate();
                const auto twiddle = Complex::load (plan.unitTwiddles, getTwiddleIndex (unit, vector));

                const auto even = low + high;
                const auto odd = (low - high) * twiddle;

                ((even + odd) * 0.5).store (spectrum, (unit * unitRows + vector) * lanes);
                ((even - odd) * 0.5)
                    .conjugate()
                    .withNeighboursSwapped()
                    .store (spectrum, (unit * unitRows + mirrored) * lanes);
            }
        }
    }

    /** Undoes transformRows(). */
    static void untransformRows (const FFTPlan& plan, Split<const float> spectrum) noexcept
    {
        const auto numRows = plan.size / lanes;
        const auto scale = 0.5 / (double) plan.size;
        Complex bins[unitRows] {}, points[unitRows] {};

        for (size_t vector = 0; vector < unitRows; ++vector)
            bins[vector] = Complex::load (spectrum, vector * lanes);

        for (size_t vector = 0; vector < unitRows; ++vector)
        {
            const auto [low, high] = getFirstUnitPair (bins, vector);
            const auto twiddle = Complex::load (plan.unitTwiddles, vector * lanes).conjugate();
            points[vector] = (low + high + (low - high) * twiddle) * scale;
        }

        // The imaginary parts of the first and the last bin are not read.
        const double dc = spectrum.re[0], nyquist = spectrum.re[plan.size];
        points[0].re[0] = (dc + nyquist) * scale;
        points[0].im[0] = (dc - nyquist) * scale;
        untransformUnit (plan, 0, points);

        for (size_t unit = 1; unit < numRows / unitRows; ++unit)
        {
            for (size_t vector = 0; vector < halfUnit; ++vector)
            {
                const auto mirrored = unitRows - 1 - vector;
                const auto low = Complex::load (spectrum, (unit * unitRows + vector) * lanes);
                const auto high =
                    Complex::load (spectrum, (unit * unitRows + mirrored) * lanes).withNeighboursSwapped().conjugate();
                const auto twiddle = Complex::load (plan.unitTwiddles, getTwiddleIndex (unit, vector));

                const auto even = low + high;
                const auto odd = (low - high) * twiddle.conjugate();

                points[vector] = (even + odd) * scale;
                points[mirrored] = ((even - odd) * scale).conjugate().withNeighboursSwapped();
            }

            untransformUnit (plan, unit, points);
        }
    }

    static constexpr size_t getTwiddleIndex (size_t unit, size_t vector) noexcept
    {
        return (unit * halfUnit + vector) * lanes + unitBins / 2;
    }

    /** A vector of the first unit, and the conjugate of its mirror image. Row 0 is its own mirror, a vector further
        on; the middle row is its own in the mirrored vector; the others are mirrored as in any unit.
    */
    static std::pair<Complex, Complex> getFirstUnitPair (const Complex (&points)[unitRows], size_t vector) noexcept
    {
        const auto& mirrored = points[unitRows - 1 - vector];

        if constexpr (lanes == 1)
            return { points[vector], points[vector].conjugate() };
        else
            return {
                points[vector],
                Complex::template select<firstUnitMirror> (points[(lanes - vector) % lanes], mirrored).conjugate()
            };
    }

    static constexpr size_t firstUnitMirror (size_t lane) noexcept
    {
        return lane == 0 ? 0 : lane == 1 ? lanes + 1 : lanes + (lane ^ 1);
    }

    /** Fetches the rows of a unit, transposes and transforms them. */
    static void transformUnit (const FFTPlan& plan, size_t unit, Complex (&points)[unitRows]) noexcept
    {
        const auto numRows = plan.size / lanes;

        for (size_t first = 0; first < std::min (unitRows, numRows); first += lanes)
        {
            Complex square[lanes];

            for (size_t i = 0; i < lanes; ++i)
                square[i] = Complex::load (plan.work, plan.unitRowPlaces[unit * unitRows + first + i]);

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
                square[i].store (plan.work, plan.unitRowPlaces[unit * unitRows + first + i]);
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
        combines, the last two are zeros. Out of line, as in the midst of the whole transform the compiler would keep
        its eight pointers on the stack.
    */
    [[gnu::noinline, gnu::flatten]] static void loadingFirstPass (const FFTPlan& sharedPlan,
                                                                  const float* samples) noexcept
    {
        const auto plan = sharedPlan;
        const auto quarter = plan.size / 4;
        const auto runPoints = getRunPoints (quarter);

        for (size_t runStart = 0; runStart < quarter; runStart += runPoints)
        {
            const auto runStarts = getRunStarts (runStart, quarter);

            for (auto point = runStart; point < runStart + runPoints; point += lanes)
            {
                const auto offset = point - runStart;
                const auto a = Complex::loadInterleaved (samples + 2 * point);
                const auto b = Complex::loadInterleaved (samples + 2 * (point + quarter));
                const auto turned = b.timesMinusI();
                const auto row = point / lanes;

                (a + b).store (plan.work, runStarts[0] + offset);
                ((a - b) * Complex::broadcast (plan.columnTwiddles, 2 * row)).store (plan.work, runStarts[1] + offset);
                ((a + turned) * Complex::broadcast (plan.columnTwiddles, row)).store (plan.work, runStarts[2] + offset);
                ((a - turned) * Complex::broadcast (plan.columnTwiddles, 3 * row))
                    .store (plan.work, runStarts[3] + offset);
            }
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
