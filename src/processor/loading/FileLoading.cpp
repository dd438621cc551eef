#include "core/Paths.h"
#include "processor/loading/Loading.h"

namespace
{
constexpr int trueStereoChannels = 4;

/** The responses of one input (0 left, 1 right) of a four-channel file, at the left and the right output. */
AudioFileContent getHalf (const AudioFileContent& set, int input)
{
    const auto length = set.samples.getNumSamples();
    AudioFileContent half { { 2, length }, set.sampleRate };

    for (int channel = 0; channel < 2; ++channel)
        half.samples.copyFrom (channel, 0, set.samples, 2 * input + channel, 0, length);

    return half;
}
} // namespace

/** Brings the slot's engine in line with its requested path, on the calling thread. */
void Vyrmoth2AudioProcessor::loadSlotImpulseResponse (int slot, bool force)
{
    const std::scoped_lock reading (loading->readerBusy[slot]);
    std::unique_lock requests (loading->requestLock);

    const auto path = requestedIrPath[slot].load();
    const auto isUpToDate =
        loadedIrPath[slot].exchange (path) == path && (path.isNotEmpty() || ! engines[slot].isLoaded());
    requests.unlock();

    if (slot == 1 && paths::isTrueStereoQuad (path))
    {
        loadSecondHalf();
        return;
    }

    if (isUpToDate && ! force)
        return;

    const auto file = paths::resolve (path);
    const auto read = readImpulseResponse (file);
    const auto& content = read.content;
    const auto isTrueStereoSet = content && content->samples.getNumChannels() == trueStereoChannels;
    loading->readProblems[slot] = read.problem;

    if (isTrueStereoSet && loadTrueStereoSet (slot, path, *content))
        return;

    // An engine keeps a response that it cannot prepare, and tries again when the shaping changes.
    if (content && ! isTrueStereoSet)
        loadEngine (slot, *content);
    else
        engines[slot].stop();

    requests.lock();

    if (loadedIrPath[slot].load() != path || requestedIrPath[slot].load() != path)
        return;

    // Only a file that no reader accepts leaves the project. One that cannot be read now is tried again later: by the
    // timer while no audio runs, and as soon as the file changes.
    if (read.problem == ResponseFileProblem::notAResponse)
    {
        requestedIrPath[slot].store ({});
        loadedIrPath[slot].store ({});
    }
    else if (read.problem == ResponseFileProblem::unreadable || read.problem == ResponseFileProblem::outOfMemory)
    {
        loadedIrPath[slot].store ({});
        loading->retries[slot].fail (file);
    }

    if (slot == 0 && loading->slotsArePaired)
        requestLoad (1, {});
}

/** Slot 1 takes the first half now. The second goes to slot 2 as a request, so that it too changes behind a fade. */
bool Vyrmoth2AudioProcessor::loadTrueStereoSet (int slot, const juce::String& path, const AudioFileContent& set)
try
{
    if (slot == 0 && ! loadEngine (0, getHalf (set, 0)))
        return false;

    auto half = getHalf (set, 1);
    const std::scoped_lock requests (loading->requestLock);

    if (requestedIrPath[slot].load() != path)
        return true;

    if (slot == 1)
    {
        loading->routingIsSettled = false;
        requestLoad (0, path);
        requestLoad (1, paths::trueStereoQuad);
        return true;
    }

    const auto wasSettled = std::exchange (loading->routingIsSettled, true);

    if (wasSettled && ! loading->slotsArePaired)
        return true;

    // A reload may overtake the half that was to bring the mode with it.
    const auto selectsTrueStereo = ! wasSettled || (loading->secondHalf && loading->secondHalf->selectsTrueStereo);

    requestLoad (1, paths::trueStereoQuad);
    loading->secondHalf = { std::move (half), selectsTrueStereo };
    return true;
}
catch (const std::bad_alloc&)
{
    return false;
}

void Vyrmoth2AudioProcessor::loadSecondHalf()
{
    std::unique_lock requests (loading->requestLock);
    const auto half = std::exchange (loading->secondHalf, std::nullopt);
    requests.unlock();

    if (! half || ! loadEngine (1, half->content) || ! half->selectsTrueStereo)
        return;

    // Once another file has been asked for, slot 1 no longer waits for this one and may be sounding again.
    requests.lock();

    if (! loading->slotsArePaired)
        return;

    auto& mode = *parameters.convolutionMode;
    mode.setValue (mode.convertTo0to1 ((float) ConvolutionMode::trueStereo));
    requests.unlock();
    mode.sendValueChangedMessageToListeners (mode.getValue());
}

bool Vyrmoth2AudioProcessor::loadEngine (int slot, const AudioFileContent& content)
{
    constexpr auto automaticGain = -1.0;
    irSampleRate[slot] = content.sampleRate;

    return engines[slot].loadImpulseResponse (content.samples,
                                              { .irSampleRate = content.sampleRate,
                                                .hostSampleRate = sampleRate,
                                                .hostBlockSize = blockSize,
                                                .gainOverride = settings.autoGain ? automaticGain : 1.0 });
}
