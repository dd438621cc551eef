#pragma once

#include "engine/kernels/Kernels.h"

#include <utility>

namespace vortan::kernels
{
/** `lanes` complex numbers in two registers. Loads and stores need no alignment. */
template <typename Real, size_t lanes>
struct ComplexVector
{
    template <typename Element>
    using VectorOf [[gnu::vector_size (lanes * sizeof (Element))]] = Element;
    using Vector = VectorOf<Real>;
    using Floats = VectorOf<float>;

    Vector re, im;

    /** Loads and stores convert between float and double as needed. */
    template <typename Stored>
    static ComplexVector load (const Stored* realParts, const Stored* imaginaryParts) noexcept
    {
        return { loadVector (realParts), loadVector (imaginaryParts) };
    }

    /** One vector of real numbers. */
    template <typename Stored>
    static Vector loadVector (const Stored* source) noexcept
    {
        return widen (loadNarrow (source), std::make_index_sequence<lanes>());
    }

    template <typename Stored>
    static ComplexVector load (Split<Stored> source, size_t index) noexcept
    {
        return load (source.re + index, source.im + index);
    }

    template <typename Stored>
    void store (Split<Stored> destination, size_t index) const noexcept
    {
        storeVector (destination.re + index, re);
        storeVector (destination.im + index, im);
    }

    /** Reads real and imaginary parts that alternate. They are sorted while they are narrow, which takes fewer
        shuffles.
    */
    static ComplexVector loadInterleaved (const float* source) noexcept
    {
        const Floats first = loadNarrow (source), second = loadNarrow (source + lanes);
        return { widen (pick<deinterleaving, 0> (first, second, std::make_index_sequence<lanes>()),
                        std::make_index_sequence<lanes>()),
                 widen (pick<deinterleaving, lanes> (first, second, std::make_index_sequence<lanes>()),
                        std::make_index_sequence<lanes>()) };
    }

    void storeInterleaved (float* destination) const noexcept
    {
        const Floats realParts = __builtin_convertvector(re, Floats);
        const Floats imaginaryParts = __builtin_convertvector(im, Floats);
        storeNarrow (destination, pick<interleaving, 0> (realParts, imaginaryParts, std::make_index_sequence<lanes>()));
        storeNarrow (destination + lanes,
                     pick<interleaving, lanes> (realParts, imaginaryParts, std::make_index_sequence<lanes>()));
    }

    static ComplexVector broadcast (Split<const Real> source, size_t index) noexcept
    {
        return { source.re[index] - Vector {}, source.im[index] - Vector {} };
    }

    ComplexVector operator+ (const ComplexVector& other) const noexcept { return { re + other.re, im + other.im }; }
    ComplexVector operator- (const ComplexVector& other) const noexcept { return { re - other.re, im - other.im }; }
    ComplexVector operator* (Real factor) const noexcept { return { re * factor, im * factor }; }

    ComplexVector operator* (const ComplexVector& other) const noexcept
    {
        return { re * other.re - im * other.im, re * other.im + im * other.re };
    }

    /** In this order it takes four fused multiply-adds. */
    void addProduct (const ComplexVector& a, const ComplexVector& b) noexcept
    {
        re = re + a.re * b.re - a.im * b.im;
        im = im + a.re * b.im + a.im * b.re;
    }

    ComplexVector conjugate() const noexcept { return { re, -im }; }
    ComplexVector timesMinusI() const noexcept { return { im, -re }; }
    ComplexVector withPartsSwapped() const noexcept { return { im, re }; }
    ComplexVector withLanesReversed() const noexcept { return shuffled<reversing>(); }

    /** Exchanges lanes 0 and 1, 2 and 3, and so on, which needs no traffic across halves of a register. */
    ComplexVector withNeighboursSwapped() const noexcept { return shuffled<swappingNeighbours>(); }

    /** Lanes of two vectors, taken as a pattern tells: lane i of `first` is i, that of `second` is lanes + i. */
    template <size_t (*pattern) (size_t)>
    static ComplexVector select (const ComplexVector& first, const ComplexVector& second) noexcept
    {
        return { pick<pattern, 0> (first.re, second.re, std::make_index_sequence<lanes>()),
                 pick<pattern, 0> (first.im, second.im, std::make_index_sequence<lanes>()) };
    }

    /** Transposes a square of `lanes` rows, by exchanging ever larger blocks across its diagonal. */
    template <size_t distance = 1>
    static void transpose (ComplexVector* rows) noexcept
    {
        if constexpr (distance < lanes)
        {
            for (size_t row = 0; row < lanes; ++row)
                if ((row & distance) == 0)
                    exchangeBlocks<distance> (rows[row], rows[row + distance]);

            transpose<2 * distance> (rows);
        }
    }

private:
    // A pattern names, for each position in the pair of vectors, the position that it is taken from.
    using Pattern = size_t (size_t);

    static constexpr size_t deinterleaving (size_t i) { return 2 * (i % lanes) + i / lanes; }
    static constexpr size_t interleaving (size_t i) { return i / 2 + (i % 2) * lanes; }
    static constexpr size_t reversing (size_t i) { return i ^ (lanes - 1); }
    static constexpr size_t swappingNeighbours (size_t i) { return lanes > 1 ? i ^ 1 : i; }

    template <Pattern pattern, size_t offset, typename Vectors, size_t... lane>
    static Vectors pick (Vectors first, Vectors second, std::index_sequence<lane...>) noexcept
    {
        return __builtin_shufflevector (first, second, pattern (lane + offset)...);
    }

    template <size_t distance>
    static constexpr size_t exchanging (size_t i)
    {
        return ((i & distance) != 0) == ((i & lanes) != 0) ? i : i ^ (distance | lanes);
    }

    template <Pattern pattern>
    ComplexVector shuffled() const noexcept
    {
        return shuffled<pattern> (std::make_index_sequence<lanes>());
    }

    template <Pattern pattern, size_t... lane>
    ComplexVector shuffled (std::index_sequence<lane...>) const noexcept
    {
        return { __builtin_shufflevector (re, im, pattern (lane)...),
                 __builtin_shufflevector (re, im, pattern (lane + lanes)...) };
    }

    template <size_t distance>
    static void exchangeBlocks (ComplexVector& upper, ComplexVector& lower) noexcept
    {
        const auto realParts = ComplexVector { upper.re, lower.re }.template shuffled<exchanging<distance>>();
        const auto imaginaryParts = ComplexVector { upper.im, lower.im }.template shuffled<exchanging<distance>>();

        upper = { realParts.re, imaginaryParts.re };
        lower = { realParts.im, imaginaryParts.im };
    }

    /** A vector as it lies in an array of numbers. */
    template <typename Stored>
    struct [[gnu::packed, gnu::may_alias]] Unaligned
    {
        VectorOf<Stored> value;
    };

    template <typename Stored>
    static VectorOf<Stored> loadNarrow (const Stored* source) noexcept
    {
        return reinterpret_cast<const Unaligned<Stored>*> (source)->value;
    }

    static void storeNarrow (float* destination, Floats value) noexcept
    {
        reinterpret_cast<Unaligned<float>*> (destination)->value = value;
    }

    /** GCC makes one instruction of this, and four of __builtin_convertvector. */
    template <typename Narrow, size_t... lane>
    static Vector widen (Narrow narrow, std::index_sequence<lane...>) noexcept
    {
        return Vector { narrow[lane]... };
    }

    template <typename Stored>
    static void storeVector (Stored* destination, const Vector& value) noexcept
    {
        reinterpret_cast<Unaligned<Stored>*> (destination)->value = __builtin_convertvector(value, VectorOf<Stored>);
    }
};
} // namespace vortan::kernels
