#include "synthesis/room/RoomRendering.h"

#include "core/NoDenormals.h"
#include "synthesis/room/LateReverberator.h"
#include "synthesis/room/RoomSimulation.h"

#include <algorithm>

namespace
{
constexpr float silenceDecibels = -80.0f;

void addLateTail (juce::AudioBuffer<float>& response, double sampleRate, const BandValues& decayTimes,
                  const StopCheck& shouldStop)
{
    const auto tailLength = static_cast<int> (std::ranges::max (decayTimes) * sampleRate);
    response.setSize (response.getNumChannels(), response.getNumSamples() + tailLength, true, true);

    LateReverberator reverberator (sampleRate, decayTimes);

    for (int start = 0; start < response.getNumSamples() && ! shouldStop(); start += LateReverberator::blockSize)
        reverberator.process (response, start);
}

/** Turns pressure and its component towards the right wall into left and right. Neither channel ever takes a sound in
    the opposite polarity: one from straight across the room is silent in the far channel.
*/
void foldToStereo (juce::AudioBuffer<float>& response) noexcept
{
    auto* left = response.getWritePointer (0);
    auto* right = response.getWritePointer (1);

    for (int i = 0; i < response.getNumSamples(); ++i)
    {
        const auto pressure = left[i], towardsRight = right[i];
        left[i] = 0.5f * (pressure - towardsRight);
        right[i] = 0.5f * (pressure + towardsRight);
    }
}

void normalise (juce::AudioBuffer<float>& response) noexcept
{
    if (const auto peak = response.getMagnitude (0, response.getNumSamples()); peak > 0.0f)
        response.applyGain (1.0f / peak);
}

/** Works in place, since a response can take a hundred megabytes. At least one sample is left. */
void trimSilence (juce::AudioBuffer<float>& response, float thresholdDecibels)
{
    const auto threshold = juce::Decibels::decibelsToGain (thresholdDecibels);
    const auto isSilent = [&] (int frame) { return response.getMagnitude (frame, 1) < threshold; };

    auto start = 0, end = response.getNumSamples();

    while (end > 1 && isSilent (end - 1))
        --end;

    while (start < end - 1 && isSilent (start))
        ++start;

    for (int channel = 0; channel < response.getNumChannels(); ++channel)
    {
        auto* samples = response.getWritePointer (channel);
        std::shift_left (samples, samples + end, start);
    }

    response.setSize (response.getNumChannels(), end - start, true, false, true);
}
} // namespace

std::optional<juce::AudioBuffer<float>> renderRoom (const RoomParameters& room, const StopCheck& shouldStop)
{
    // The high bands die away long before the low ones, and would spend the rest of the tail as denormals.
    const vortan::ScopedNoDenormals noDenormals;

    const RoomSimulation simulation (room);
    auto response = simulation.computeEarlyResponse();

    if (room.lateReflections)
        addLateTail (response, room.sampleRate, simulation.computeDecayTimes(), shouldStop);

    if (shouldStop())
        return std::nullopt;

    if (room.spatialMode)
        foldToStereo (response);

    normalise (response);
    trimSilence (response, silenceDecibels);
    return response;
}
