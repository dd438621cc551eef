#pragma once

#include "core/StereoLaws.h"
#include "processor/dsp/StereoBlock.h"
#include "processor/parameters/Choices.h"

#include <algorithm>
#include <cmath>
#include <utility>

/** How each convolution mode routes a frame: what the two slots take in, and what comes out of their results.

    A mode outside the list feeds the slots nothing and passes its input.
*/
namespace routing
{
struct Frame
{
    float left = 0.0f, right = 0.0f;

    static Frame of (StereoBlock block, size_t i) noexcept { return { block.left[i], block.right[i] }; }

    void writeTo (StereoBlock block, size_t i) const noexcept
    {
        block.left[i] = left;
        block.right[i] = right;
    }
};

constexpr Frame blend (Frame from, Frame to, float share) noexcept
{
    return { vortan::blend (from.left, to.left, share), vortan::blend (from.right, to.right, share) };
}

constexpr bool usesSecondSlot (ConvolutionMode mode) noexcept
{
    return mode != ConvolutionMode::single && mode <= ConvolutionMode::midSide;
}

constexpr Frame feedFirstSlot (ConvolutionMode mode, Frame input) noexcept
{
    using enum ConvolutionMode;

    switch (mode)
    {
        case single:
        case serial:
        case parallelMix: return input;
        case parallel:
        case trueStereo: return { input.left, input.left };
        case midSide:
        {
            const auto mid = 0.5f * (input.left + input.right);
            return { mid, mid };
        }
    }

    return {};
}

constexpr Frame feedSecondSlot (ConvolutionMode mode, Frame input, Frame first) noexcept
{
    using enum ConvolutionMode;

    switch (mode)
    {
        case single: break;
        case serial: return first;
        case parallelMix: return input;
        case parallel:
        case trueStereo: return { input.right, input.right };
        case midSide:
        {
            const auto side = 0.5f * (input.left - input.right);
            return { side, side };
        }
    }

    return {};
}

/** Each slot carries half of what comes out where both are heard. */
constexpr Frame combine (ConvolutionMode mode, Frame input, Frame first, Frame second) noexcept
{
    using enum ConvolutionMode;

    switch (mode)
    {
        case single: return first;
        case serial: return second;
        case parallel: return { 0.5f * (first.left + first.right), 0.5f * (second.left + second.right) };
        case parallelMix:
        case trueStereo: return { 0.5f * (first.left + second.left), 0.5f * (first.right + second.right) };
        case midSide:
        {
            const auto mid = first.left + first.right, side = second.left + second.right;
            return { 0.5f * (mid + side), 0.5f * (mid - side) };
        }
    }

    return input;
}

/** One mode's routing, for code that can also take a ModeFade. */
template <ConvolutionMode mode>
struct Steady
{
    template <typename GetFrame>
    Frame apply (size_t, GetFrame getFrame) const noexcept
    {
        return getFrame (mode);
    }

    bool usesSecondSlot() const noexcept { return routing::usesSecondSlot (mode); }
};

/** A change of mode, which crossfades from the old routing to the new one. Audio thread only. */
class ModeFade
{
public:
    void prepare (double sampleRate, double fadeMs) noexcept { step = (float) (1000.0 / (fadeMs * sampleRate)); }

    /** Puts the routing at the mode, with no fade ahead: for when nothing is heard. */
    void jumpTo (ConvolutionMode mode) noexcept
    {
        from = to = mode;
        progress = 1.0f;
    }

    /** Starts a fade to the mode. One that is under way ends first, so the routing is never a mix of three. */
    void follow (ConvolutionMode mode) noexcept
    {
        if (isFading() || mode == to)
            return;

        from = std::exchange (to, mode);
        progress = 0.0f;
    }

    bool isFading() const noexcept { return progress < 1.0f; }
    ConvolutionMode getMode() const noexcept { return to; }

    /** The new routing's share of frame i of the present block. It rises along half a cosine, whose slope is 0 at
        both ends, so that the output bends where the fade begins and ends instead of breaking there.
    */
    float getShare (size_t i) const noexcept
    {
        return 0.5f - 0.5f * std::cos (juce::MathConstants<float>::pi * getProgress (i));
    }

    /** Frame i of the present block, from a function that gives a frame for a mode. */
    template <typename GetFrame>
    Frame apply (size_t i, GetFrame getFrame) const noexcept
    {
        return blend (getFrame (from), getFrame (to), getShare (i));
    }

    bool usesSecondSlot() const noexcept { return routing::usesSecondSlot (from) || routing::usesSecondSlot (to); }

    void advance (size_t numSamples) noexcept
    {
        if (numSamples > 0)
            progress = getProgress (numSamples - 1);
    }

private:
    float getProgress (size_t i) const noexcept { return std::min (1.0f, progress + (float) (i + 1) * step); }

    ConvolutionMode from = ConvolutionMode::single, to = ConvolutionMode::single;
    float progress = 1.0f, step = 1.0f; ///< Of the fade's time, which is 1.
};
} // namespace routing
