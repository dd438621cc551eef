/*
 * Adds a response to the block at the speed of its sample rate over the host's, interpolating
 * between neighbours, and resumes each render() where the last one stopped.
 */
#include "processor/dsp/Playback.h"

#include "core/StereoLaws.h"

namespace vortan
{
void Playback::startBuffer (std::shared_ptr<const PreparedResponse> newResponse) noexcept
{
    response = std::move (newResponse);
    rewind();
}

void Playback::rewind() noexcept
{
    position = 0.0;
    endReached = false;
}

void Playback::render (StereoBlock block) noexcept
{
    constexpr auto slowestSpeed = 0.001;

    const auto& samples = response->samples;
    // The last sample only serves as the upper neighbour, so reading ends before it. An empty
    // response gives -1, and the loop does not run.
    const auto lastPosition = (double) (samples.getNumSamples() - 1);
    // A mono response plays its one channel on both sides.
    const auto rightChannel = std::min (1, samples.getNumChannels() - 1);
    const auto speed = std::max (slowestSpeed, response->sampleRate / hostRate);
    const auto gain = (float) (1.0 / response->gainFactor);
    auto readPosition = position.load();

    for (size_t i = 0; i < block.size() && readPosition < lastPosition; ++i, readPosition += speed)
    {
        const auto index = (int) readPosition;
        const auto fraction = (float) (readPosition - index);

        const auto read = [&] (int channel)
        { return blend (samples.getSample (channel, index), samples.getSample (channel, index + 1), fraction); };

        block.left[i] += read (0) * gain;
        block.right[i] += read (rightChannel) * gain;
    }

    position = readPosition;
    endReached = readPosition >= lastPosition;
}
} // namespace vortan
