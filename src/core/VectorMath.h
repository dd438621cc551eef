#pragma once

#include <algorithm>
#include <array>
#include <emmintrin.h>
#include <numbers>
#include <span>

/** Functions of four floats at once, in the lanes of a vector, for what works out a coefficient at every sample. Each
    is within three units in the last place of the exact value, and costs a fraction of the library's function.
*/
namespace vortan::vectorised
{
/** In each lane, ifTrue where the condition's bits are all set and ifFalse where they are all clear. */
inline __m128 select (__m128 condition, __m128 ifTrue, __m128 ifFalse) noexcept
{
    return _mm_or_ps (_mm_and_ps (condition, ifTrue), _mm_andnot_ps (condition, ifFalse));
}

inline __m128d select (__m128d condition, __m128d ifTrue, __m128d ifFalse) noexcept
{
    return _mm_or_pd (_mm_and_pd (condition, ifTrue), _mm_andnot_pd (condition, ifFalse));
}

/** The `count` values from `start` on, up to four, and zeros in the lanes beyond them. */
inline __m128 load (std::span<const float> values, size_t start, size_t count) noexcept
{
    if (count == 4)
        return _mm_loadu_ps (values.data() + start);

    alignas (16) std::array<float, 4> group {};
    std::copy_n (values.data() + start, count, group.data());
    return _mm_load_ps (group.data());
}

/** The first `count` lanes, up to four, to the values from `start` on. */
inline void store (__m128 group, std::span<float> values, size_t start, size_t count) noexcept
{
    if (count == 4)
        return _mm_storeu_ps (values.data() + start, group);

    alignas (16) std::array<float, 4> stored;
    _mm_store_ps (stored.data(), group);
    std::copy_n (stored.data(), count, values.data() + start);
}

namespace detail
{
/** Horner's scheme for a polynomial whose coefficients start with that of the highest power. */
template <size_t numCoefficients>
__m128 polynomial (__m128 x, const float (&coefficients)[numCoefficients]) noexcept
{
    auto sum = _mm_set1_ps (coefficients[0]);

    for (size_t term = 1; term < numCoefficients; ++term)
        sum = _mm_add_ps (_mm_mul_ps (sum, x), _mm_set1_ps (coefficients[term]));

    return sum;
}

/** The series first + first x s (c0 s^n + ... + cn) for the terms of an odd or even function, where first is the
    lowest term and s the square of its variable: the lowest term is added last, so that it is rounded only once.
*/
template <size_t numCoefficients>
__m128 addHigherTerms (__m128 first, __m128 square, const float (&coefficients)[numCoefficients]) noexcept
{
    return _mm_add_ps (first, _mm_mul_ps (_mm_mul_ps (first, square), polynomial (square, coefficients)));
}

/** 1 / n! */
template <typename Real = float>
constexpr Real inverseFactorial (int n) noexcept
{
    double factorial = 1.0;

    for (int i = 2; i <= n; ++i)
        factorial *= i;

    return (Real) (1.0 / factorial);
}

template <typename Real = float>
constexpr Real signedInverseFactorial (int n) noexcept
{
    return ((n / 2) % 2 == 0 ? Real (1) : Real (-1)) * inverseFactorial<Real> (n);
}

/** The same series as addHigherTerms(), in double precision. */
template <size_t numCoefficients>
__m128d addHigherTerms (__m128d first, __m128d square, const double (&coefficients)[numCoefficients]) noexcept
{
    auto sum = _mm_set1_pd (coefficients[0]);

    for (size_t term = 1; term < numCoefficients; ++term)
        sum = _mm_add_pd (_mm_mul_pd (sum, square), _mm_set1_pd (coefficients[term]));

    return _mm_add_pd (first, _mm_mul_pd (_mm_mul_pd (first, square), sum));
}
} // namespace detail

/** e to the power of x, for x from -87 to 88. */
inline __m128 exponential (__m128 x) noexcept
{
    using namespace detail;

    // x = n ln 2 + r with |r| <= ln 2 / 2, where ln 2 is split so that n times its first part is exact.
    constexpr float ln2High = 355.0f / 512.0f;
    constexpr auto ln2Low = (float) (std::numbers::ln2 - 355.0 / 512.0);

    x = _mm_min_ps (_mm_max_ps (x, _mm_set1_ps (-87.0f)), _mm_set1_ps (88.0f));

    const auto n = _mm_cvtps_epi32 (_mm_mul_ps (x, _mm_set1_ps ((float) std::numbers::log2e)));
    const auto whole = _mm_cvtepi32_ps (n);
    const auto r = _mm_sub_ps (_mm_sub_ps (x, _mm_mul_ps (whole, _mm_set1_ps (ln2High))),
                               _mm_mul_ps (whole, _mm_set1_ps (ln2Low)));

    // Taylor's series to the 7th power, whose next term is below 1e-8 of the sum.
    static constexpr float series[] { inverseFactorial (7),
                                      inverseFactorial (6),
                                      inverseFactorial (5),
                                      inverseFactorial (4),
                                      inverseFactorial (3),
                                      inverseFactorial (2),
                                      1.0f,
                                      1.0f };

    const auto powerOfTwo = _mm_castsi128_ps (_mm_slli_epi32 (_mm_add_epi32 (n, _mm_set1_epi32 (127)), 23));
    return _mm_mul_ps (polynomial (r, series), powerOfTwo);
}

/** sin (x) for x from -pi / 2 to pi / 2. */
inline __m128 sine (__m128 x) noexcept
{
    using namespace detail;

    // Taylor's series to the 13th power, whose next term is below 1e-9.
    static constexpr float series[] { signedInverseFactorial (13), signedInverseFactorial (11),
                                      signedInverseFactorial (9),  signedInverseFactorial (7),
                                      signedInverseFactorial (5),  signedInverseFactorial (3) };

    return detail::addHigherTerms (x, _mm_mul_ps (x, x), series);
}

/** ln (x) for x from the smallest normal float on. */
inline __m128 logarithm (__m128 x) noexcept
{
    using namespace detail;

    // x = m 2^e, with m from the square root of 1/2 to that of 2.
    const auto bits = _mm_castps_si128 (x);
    const auto unit = _mm_set1_epi32 (0x3f800000);
    auto exponent = _mm_sub_epi32 (_mm_srli_epi32 (bits, 23), _mm_set1_epi32 (127));
    auto mantissa = _mm_castsi128_ps (_mm_or_si128 (_mm_and_si128 (bits, _mm_set1_epi32 (0x007fffff)), unit));

    const auto isHigh = _mm_cmpgt_ps (mantissa, _mm_set1_ps ((float) std::numbers::sqrt2));
    mantissa = select (isHigh, _mm_mul_ps (mantissa, _mm_set1_ps (0.5f)), mantissa);
    exponent = _mm_sub_epi32 (exponent, _mm_castps_si128 (isHigh)); // The mask is -1 where true.

    // ln m = 2 artanh (s) with s = (m - 1) / (m + 1), from its series to the 9th power of s, whose next term is below
    // 1e-8 of the first.
    const auto one = _mm_set1_ps (1.0f);
    const auto s = _mm_div_ps (_mm_sub_ps (mantissa, one), _mm_add_ps (mantissa, one));
    static constexpr float series[] { 1.0f / 9.0f, 1.0f / 7.0f, 1.0f / 5.0f, 1.0f / 3.0f };
    const auto logMantissa = addHigherTerms (_mm_add_ps (s, s), _mm_mul_ps (s, s), series);

    // e ln 2 with ln 2 split so that e times its first part is exact.
    constexpr float ln2High = 355.0f / 512.0f;
    constexpr auto ln2Low = (float) (std::numbers::ln2 - 355.0 / 512.0);
    const auto e = _mm_cvtepi32_ps (exponent);

    return _mm_add_ps (_mm_mul_ps (e, _mm_set1_ps (ln2High)),
                       _mm_add_ps (logMantissa, _mm_mul_ps (e, _mm_set1_ps (ln2Low))));
}

/** tan (x) for x from 0 to just below pi / 2. */
inline __m128 tangent (__m128 x) noexcept
{
    using namespace detail;

    // Above pi / 4, tan (x) = -1 / tan (x - pi / 2), whose angle is found in two steps: the first is exact.
    constexpr auto halfPiHigh = (float) (std::numbers::pi / 2);
    constexpr auto halfPiLow = (float) (std::numbers::pi / 2 - (double) halfPiHigh);

    const auto isUpper = _mm_cmpgt_ps (x, _mm_set1_ps ((float) (std::numbers::pi / 4)));
    const auto angle =
        select (isUpper, _mm_sub_ps (_mm_sub_ps (x, _mm_set1_ps (halfPiHigh)), _mm_set1_ps (halfPiLow)), x);
    const auto square = _mm_mul_ps (angle, angle);

    // Taylor's series within a quarter of pi of 0, whose next terms are below 1e-8 of the sums.
    static constexpr float sineSeries[] { signedInverseFactorial (9), signedInverseFactorial (7),
                                          signedInverseFactorial (5), signedInverseFactorial (3) };
    static constexpr float cosineSeries[] { signedInverseFactorial (10), signedInverseFactorial (8),
                                            signedInverseFactorial (6), signedInverseFactorial (4),
                                            signedInverseFactorial (2) };

    const auto sine = addHigherTerms (angle, square, sineSeries);
    const auto cosine = addHigherTerms (_mm_set1_ps (1.0f), square, cosineSeries);
    const auto negativeCosine = _mm_xor_ps (cosine, _mm_set1_ps (-0.0f));

    return _mm_div_ps (select (isUpper, negativeCosine, sine), select (isUpper, sine, cosine));
}

/** tan (x) for x from 0 to just below pi / 2, in double precision, for a value that is then rounded to a float: within
    a few units in the last place of a double.
*/
inline __m128d tangent (__m128d x) noexcept
{
    using namespace detail;

    // As for four floats, with pi / 2 split so that the first step is exact.
    constexpr auto halfPiHigh = std::numbers::pi / 2;
    constexpr auto halfPiLow = 6.123233995736766e-17;

    const auto isUpper = _mm_cmpgt_pd (x, _mm_set1_pd (std::numbers::pi / 4));
    const auto angle =
        select (isUpper, _mm_sub_pd (_mm_sub_pd (x, _mm_set1_pd (halfPiHigh)), _mm_set1_pd (halfPiLow)), x);
    const auto square = _mm_mul_pd (angle, angle);

    // Taylor's series within a quarter of pi of 0, whose next terms are below 1e-17 of the sums.
    static constexpr double sineSeries[] { signedInverseFactorial<double> (17), signedInverseFactorial<double> (15),
                                           signedInverseFactorial<double> (13), signedInverseFactorial<double> (11),
                                           signedInverseFactorial<double> (9),  signedInverseFactorial<double> (7),
                                           signedInverseFactorial<double> (5),  signedInverseFactorial<double> (3) };
    static constexpr double cosineSeries[] { signedInverseFactorial<double> (18), signedInverseFactorial<double> (16),
                                             signedInverseFactorial<double> (14), signedInverseFactorial<double> (12),
                                             signedInverseFactorial<double> (10), signedInverseFactorial<double> (8),
                                             signedInverseFactorial<double> (6),  signedInverseFactorial<double> (4),
                                             signedInverseFactorial<double> (2) };

    const auto sine = addHigherTerms (angle, square, sineSeries);
    const auto cosine = addHigherTerms (_mm_set1_pd (1.0), square, cosineSeries);
    const auto negativeCosine = _mm_xor_pd (cosine, _mm_set1_pd (-0.0));

    return _mm_div_pd (select (isUpper, negativeCosine, sine), select (isUpper, sine, cosine));
}

/** One of the functions above for a single value, so that it agrees to the bit with the same function of four. */
template <__m128 (*function) (__m128)>
float ofOne (float x) noexcept
{
    return _mm_cvtss_f32 (function (_mm_set_ss (x)));
}
} // namespace vortan::vectorised
