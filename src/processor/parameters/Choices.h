#pragma once

#include <array>

// What the choice parameters' indices stand for. Hosts and files rely on the order.

inline constexpr int numSlots = 2;

/** IR1-A, IR2-A, IR1-B and IR2-B: LFO n belongs to slot n % 2. */
inline constexpr int numLfos = 4;

/** The indices after these are placeholders, with which no slot runs. */
enum class ConvolutionMode
{
    single,
    serial,
    parallel,
    parallelMix,
    trueStereo,
    midSide
};

enum class FilterMode
{
    preIR,
    onResponse,
    postIR
};

/** Indices 0 to 12 are the equaliser's values, in their order; those after `output` are placeholders. */
enum class LfoDestination
{
    filterCutoff = 13,
    filterResonance,
    balance,
    mix,
    output
};

/** One period of a tempo-synchronised LFO. */
struct NoteLength
{
    const char* name;
    double bars; ///< Of four quarter notes.
};

inline constexpr std::array<NoteLength, 21> noteLengths { {
    { "16 BARS", 16.0 },    { "8 BARS", 8.0 },      { "4 BARS", 4.0 },       { "3 BARS", 3.0 },
    { "2 BARS", 2.0 },      { "1 BAR", 1.0 },       { "1/2D", 3.0 / 4.0 },   { "1/1T", 2.0 / 3.0 },
    { "1/2", 1.0 / 2.0 },   { "1/4D", 3.0 / 8.0 },  { "1/2T", 1.0 / 3.0 },   { "1/4", 1.0 / 4.0 },
    { "1/8D", 3.0 / 16.0 }, { "1/4T", 1.0 / 6.0 },  { "1/8", 1.0 / 8.0 },    { "1/16D", 3.0 / 32.0 },
    { "1/8T", 1.0 / 12.0 }, { "1/16", 1.0 / 16.0 }, { "1/32D", 3.0 / 64.0 }, { "1/16T", 1.0 / 24.0 },
    { "1/32", 1.0 / 32.0 },
} };

/** The note length that a normalised "LFO Rate" selects. Each begins at a multiple of 1/20; the margin keeps a value
    on such a boundary from slipping below it on its way through the rate's logarithmic range.
*/
constexpr const NoteLength& getNoteLength (float normalisedRate) noexcept
{
    constexpr auto margin = 1.0e-4f;
    return noteLengths[(std::size_t) (normalisedRate * (float) (noteLengths.size() - 1) + margin)];
}
