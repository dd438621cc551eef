#pragma once

#include "engine/Buffer.h"
#include "engine/kernels/Kernels.h"

namespace vortan
{
/** Half a spectrum, as one array of real and one of imaginary parts. Both are padded with zeros to whole tiles, so
    that no kernel needs a loop for a remainder.
*/
struct SplitComplexBuffer
{
    explicit SplitComplexBuffer (size_t numBins) : re (padToTiles (numBins)), im (re.size()) {}

    static constexpr size_t padToTiles (size_t numBins) noexcept
    {
        return (numBins + kernels::tileBins - 1) / kernels::tileBins * kernels::tileBins;
    }

    size_t getNumTiles() const noexcept { return re.size() / kernels::tileBins; }

    kernels::Split<float> write() noexcept { return { re.data(), im.data() }; }
    kernels::Split<const float> read() const noexcept { return { re.data(), im.data() }; }

    Buffer<float> re, im;
};
} // namespace vortan
