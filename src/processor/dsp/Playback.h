#pragma once

#include "engine/PreparedResponse.h"
#include "processor/dsp/StereoBlock.h"

#include <atomic>

namespace vortan
{
/** Plays a slot's response once, for the impulse preview.
    For the audio thread, or whoever holds the callback lock, except where noted.
*/
class Playback
{
public:
    void setHostSampleRate (double rate) noexcept { hostRate = rate; }

    /** Takes the response to play, from its start. Not for the audio thread: it may free the previous one. */
    void startBuffer (std::shared_ptr<const PreparedResponse>) noexcept;

    void rewind() noexcept;

    /** Adds the next samples to the block, at the level of the file: without the gain applied when it was loaded. */
    void render (StereoBlock) noexcept;

    /** In samples of the response. Any thread. */
    double getPosition() const noexcept { return position; }

    /** An empty response ends with the first block. Any thread. */
    bool hasReachedEnd() const noexcept { return endReached; }

private:
    std::shared_ptr<const PreparedResponse> response = std::make_shared<const PreparedResponse>();
    double hostRate = 44100.0;
    std::atomic<double> position { 0.0 };
    std::atomic<bool> endReached { false };
};
} // namespace vortan
