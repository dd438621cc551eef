// This entry point stands in front of the client's own. It hands the client nothing that would harm it: no text that
// is not UTF-8, and no block size beyond what the processor prepares for. On Linux, where the client hands the message
// loop to the host for as long as an editor exists, it also steers round two endings that the client gets wrong.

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
        clientDispatcher = std::exchange (effect->dispatcher, dispatch);

    return effect;
}
