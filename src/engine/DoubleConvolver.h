#pragma once

#include "engine/SingleConvolver.h"
#include "engine/SpreadConvolver.h"

#include <array>
#include <memory>
#include <optional>

namespace vortan
{
/** Convolves one channel with a long response, without latency and at a low and even cost per call, in stages:

    - the head, in head blocks, runs on every call;
    - the middle stages, in ever longer blocks, cover the response up to the tail where that is cheaper than the head
      alone. Each starts two of its blocks into the response, so that its work on a block can be spread over the
      calls that bring the next;
    - the tail covers the rest, from three tail blocks on. Its result is not due until two tail blocks after its input
      is complete, so a subclass can compute it on another thread, which may be late by a block without being waited
      for. It is handed over in tail blocks, and a long one is convolved in ever longer blocks too, like the middle
      stages. It is left out where it would cost more than it saves, and the middle stages then reach the end.

    Once the input has been silent for so long that the response and every stage have run out, the convolver rests: it
    writes silence, which is what it would compute, and only looks for the next sound, from whose first sample on it
    works in full again.

    Only the constructor allocates. One thread at a time.
*/
class DoubleConvolver
{
public:
    /** The block sizes are rounded up to powers of two. An end of the response that lies below the resolution of its
        peak is dropped.

        @param blockPhase  how far into their first blocks the middle stages and the tail start, as a share of them from
                           0 to 1. Convolvers with different phases do their work on a block in different calls.
        @param arena       where the head and the middle stages, which every call goes through, keep their buffers;
                           without one they come from the heap, as the tail's do.
    */
    DoubleConvolver (size_t headBlockSize, size_t tailBlockSize, std::span<const float> ir, double blockPhase = 0.0,
                     BufferArena* arena = nullptr);
    virtual ~DoubleConvolver() = default;

    /** Overwrites any number of output samples. Input and output must not overlap. */
    void process (const float* input, float* output, size_t numSamples) noexcept;

    /** Forgets the input and keeps the response. */
    void reset() noexcept;

    /** Whether it rests, as after a silence longer than the response. */
    bool isResting() const noexcept { return silentSamples >= silenceToRest; }

protected:
    bool hasBackgroundStage() const noexcept { return background.has_value(); }
    size_t getBackgroundBlockSize() const noexcept { return background ? background->input.size() : 0; }

    /** Convolves a block of the tail, the stage that can run on another thread. The blocks are numbered from 0 in the
        order in which they are handed over, and must be convolved in that order, one at a time.
    */
    void doBackgroundProcessing (size_t block) noexcept;

    /** Has doBackgroundProcessing() called for a block just handed over: here and now, unless overridden. */
    virtual void startBackgroundProcessing (size_t block) noexcept { doBackgroundProcessing (block); }

    /** Returns once no more than this many of the blocks handed over are still to be convolved. */
    virtual void waitForBackgroundProcessing ([[maybe_unused]] size_t blocksLeft) noexcept {}

private:
    /** A stage that collects a whole block of input while it plays a block that was computed earlier. */
    struct BlockStage
    {
        BlockStage (size_t blockSize, std::span<const float> ir, size_t firstFill);

        /** Adds the precalculated samples to the output, and calls back after each complete block of input. */
        template <typename Callback>
        void stream (const float* source, float* output, size_t numSamples, Callback onBlockComplete) noexcept;

        void reset() noexcept;

        SingleConvolver convolver;
        Buffer<float> input, precalculated;
        const size_t firstFill; ///< Where its blocks start, relative to those of the input.
        size_t fill;
    };

    std::optional<SingleConvolver> head;
    std::vector<std::unique_ptr<SpreadConvolver>> middle;
    std::optional<BlockStage> background;                           ///< The tail, in its first stage.
    std::vector<std::unique_ptr<SpreadConvolver>> backgroundMiddle; ///< The rest of it, in longer blocks.

    void convolve (const float* input, float* output, size_t numSamples) noexcept;

    /** That stage's blocks on the way to the background and their results on the way back: each block and the one
        after, in turns.
    */
    std::array<Buffer<float>, 2> backgroundBlocks;
    Buffer<float> backgroundResult; ///< Where the stages of the tail add up a block's result.
    size_t handOvers = 0;           ///< How many blocks the tail has handed over since construction.

    size_t silenceToRest = 0; ///< After this many silent samples nothing in the stages is left but zeros.
    size_t silentSamples = 0; ///< Since the last sample that was not zero.
};
} // namespace vortan
