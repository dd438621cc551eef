#pragma once

#include "engine/Buffer.h"
#include "engine/kernels/Kernels.h"

namespace vortan::details
{
/** The Fourier transform of real samples, computed in double precision. Only the constructor allocates. One thread at
    a time.
*/
class RealFFT
{
public:
    /** What fft() reads: all of its samples, or only the first half, as in a convolution, where the rest are zeros. */
    enum class Input
    {
        whole,
        firstHalf
    };

    /** @param length  a power of two, at least 2
        @param widest  the kernels to use; a transform too short to fill their vectors takes narrower ones
    */
    explicit RealFFT (size_t length, const kernels::KernelSet& widest = kernels::getFastestSet(),
                      Input input = Input::whole);

    RealFFT (const RealFFT&) = delete;
    RealFFT& operator= (const RealFFT&) = delete;

    /** Writes bins 0 to length / 2 of the unscaled transform, in an order of its own that getBinAt() tells, with bin
        0 first and bin length / 2 last. With Input::firstHalf, the second half of the data is taken as zeros,
        whatever it holds.
    */
    void fft (const float* data, float* re, float* im) noexcept { fft (data, re, im, 0, numForwardSweeps); }

    /** Undoes fft(), scale included, from bins in the same order. The imaginary parts of the first and the last bin
        play no role.
    */
    void ifft (float* data, const float* re, const float* im) noexcept { ifft (data, re, im, 0, numInverseSweeps); }

    /** Runs part of a transform, from one sweep up to another; the arrays must stay as they are until its end. */
    void fft (const float* data, float* re, float* im, size_t firstSweep, size_t endSweep) noexcept
    {
        kernelSet.forwardFFT (plan, data, { re, im }, firstSweep, endSweep);
    }

    void ifft (float* data, const float* re, const float* im, size_t firstSweep, size_t endSweep) noexcept
    {
        kernelSet.inverseFFT (plan, { re, im }, data, firstSweep, endSweep);
    }

    /** Which bin the transforms keep at a position, from 0 to length / 2. */
    size_t getBinAt (size_t position) const noexcept
    {
        return kernels::getBinAt (numPoints, kernelSet.lanes, position);
    }

    size_t getNumForwardSweeps() const noexcept { return numForwardSweeps; }
    size_t getNumInverseSweeps() const noexcept { return numInverseSweeps; }

private:
    /** Both parts in one allocation, a cache line out of step so that they do not compete for the same cache sets. */
    class ComplexArray
    {
    public:
        explicit ComplexArray (size_t count) : offset ((count / cacheLine + 1) * cacheLine), values (2 * offset) {}

        void setToRoot (size_t index, double turns) noexcept;

        kernels::Split<double> write() noexcept { return { values.data(), values.data() + offset }; }
        kernels::Split<const double> read() const noexcept { return { values.data(), values.data() + offset }; }

    private:
        static constexpr size_t cacheLine = 8; ///< In doubles.

        size_t offset;
        Buffer<double> values;
    };

    const size_t numPoints;
    const kernels::KernelSet& kernelSet;
    const size_t numRows; ///< Of one vector each, in the complex transform.
    Buffer<uint32_t> unitRowPlaces;
    static size_t countUnitTwiddles (size_t numRows, size_t lanes) noexcept;

    ComplexArray columnTwiddles, laneTwiddles, unitTwiddles, work;
    const kernels::FFTPlan plan;
    const size_t numForwardSweeps, numInverseSweeps;
};
} // namespace vortan::details
