// This entry point stands in front of the client's own. It hands the client nothing that would harm it: no text that
// is not UTF-8, no block size beyond what the processor prepares for, and no channels without buffers of their own. On
// Linux, where the client hands the message loop to the host for as long as an editor exists, it also steers round two
// endings that the client gets wrong.

#include "core/HostText.h"
#include "processor/VortanProcessor.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <pluginterfaces/vst2.x/aeffectx.h>

/** The client's entry point, which the build has renamed. */
extern "C" AEffect* juceVst2Main (audioMasterCallback);

namespace
{
/** The same for every instance. */
std::atomic<AEffectDispatcherProc> clientDispatcher { nullptr };

VstIntPtr dispatchToClient (AEffect* effect, int opcode, int index, VstIntPtr value, void* pointer, float option)
{
    return clientDispatcher.load() (effect, opcode, index, value, pointer, option);
}

std::atomic<AEffectProcessProc> clientProcess { nullptr };

/** Hosts give a channel that they do not use no buffer, or an output the buffer of another output. The client then
    reads from nowhere, or makes buffers of its own, on the audio thread, only twice as long as the block size that the
    host named, which a longer block overruns. Such channels get buffers of ours instead, in parts that these hold: an
    input without one is silent, and the host's buffer holds the last output that it stands for, as it would from the
    client.
*/
void processReplacing (AEffect* effect, float** inputs, float** outputs, VstInt32 numFrames)
{
    constexpr int mostChannels = 2, partLength = 1024;
    const auto numInputs = effect->numInputs, numOutputs = effect->numOutputs;

    if (numFrames <= 0 || numInputs > mostChannels || numOutputs > mostChannels)
        return clientProcess.load() (effect, inputs, outputs, numFrames);

    std::array<bool, mostChannels> isSilent {}, isOurs {};

    for (int channel = 0; channel < numInputs; ++channel)
        isSilent[channel] = inputs[channel] == nullptr;

    for (int channel = 0; channel < numOutputs; ++channel)
        isOurs[channel] = outputs[channel] == nullptr
                          || std::find (outputs, outputs + channel, outputs[channel]) != outputs + channel;

    if (std::ranges::none_of (isSilent, std::identity()) && std::ranges::none_of (isOurs, std::identity()))
        return clientProcess.load() (effect, inputs, outputs, numFrames);

    std::array<float, partLength> silence;
    std::array<std::array<float, partLength>, mostChannels> buffers;
    std::array<float*, mostChannels> partInputs {}, partOutputs {};

    for (int start = 0; start < numFrames; start += partLength)
    {
        const auto length = std::min (partLength, numFrames - start);
        silence.fill (0.0f); // The client hands an input beyond the outputs on as a channel to write in.

        for (int channel = 0; channel < numInputs; ++channel)
            partInputs[channel] = isSilent[channel] ? silence.data() : inputs[channel] + start;

        for (int channel = 0; channel < numOutputs; ++channel)
            partOutputs[channel] = isOurs[channel] ? buffers[channel].data() : outputs[channel] + start;

        clientProcess.load() (effect, partInputs.data(), partOutputs.data(), length);

        for (int channel = 0; channel < numOutputs; ++channel)
            if (isOurs[channel] && outputs[channel] != nullptr)
                std::copy_n (buffers[channel].data(), length, outputs[channel] + start);
    }
}

#if JUCE_LINUX
/** With a dialog open, the client would leave the editor to a timer. That timer, like all others, runs only in the
    host's idle calls, which end when the editor is closed.
*/
VstIntPtr closeEditor (AEffect* effect)
{
    if (juce::MessageManager::existsAndIsCurrentThread())
        juce::ModalComponentManager::getInstance()->cancelAllModalComponents();

    return dispatchToClient (effect, effEditClose, 0, 0, nullptr, 0.0f);
}
#endif

VstIntPtr dispatch (AEffect* effect, int opcode, int index, VstIntPtr value, void* pointer, float option)
{
    switch (opcode)
    {
        case effString2Parameter:
        {
            // Some Windows hosts send their ANSI code page.
            auto text = readHostText (static_cast<const char*> (pointer)).toStdString();
            return pointer != nullptr ? dispatchToClient (effect, opcode, index, value, text.data(), option) : 0;
        }

        case effSetBlockSize:
            return dispatchToClient (
                effect, opcode, index,
                std::clamp (value, VstIntPtr { 0 }, VstIntPtr { VortanProcessor::longestPreparedBlock }), pointer,
                option);

#if JUCE_LINUX
        case effEditClose: return closeEditor (effect);

        // Left to itself, the client would restart its message thread while an open editor is half destroyed.
        case effClose: closeEditor (effect); break;
#endif

        default: break;
    }

    return dispatchToClient (effect, opcode, index, value, pointer, option);
}
} // namespace

#if JUCE_WINDOWS
extern "C" __declspec(dllexport) AEffect* VSTPluginMain (audioMasterCallback host)
#else
extern "C" __attribute__ ((visibility ("default"))) AEffect* VSTPluginMain (audioMasterCallback host)
#endif
{
    auto* effect = juceVst2Main (host);

    if (effect != nullptr)
    {
        clientDispatcher = std::exchange (effect->dispatcher, dispatch);
        clientProcess = std::exchange (effect->processReplacing, processReplacing);
    }

    return effect;
}
