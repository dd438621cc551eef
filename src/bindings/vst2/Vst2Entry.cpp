// On Linux JUCE's VST2 client hands the message loop to the host for as long as an editor exists, and gets two
// endings wrong. This entry point stands in front of the client's own and steers round them.

#include <juce_gui_basics/juce_gui_basics.h>

#include <pluginterfaces/vst2.x/aeffectx.h>

/** The client's entry point, which the build has renamed. */
extern "C" AEffect* juceVst2Main (audioMasterCallback);

namespace
{
/** The same for every instance. */
std::atomic<AEffectDispatcherProc> clientDispatcher { nullptr };

/** With a dialog open, the client would leave the editor to a timer. That timer, like all others, runs only in the
    host's idle calls, which end when the editor is closed.
*/
VstIntPtr closeEditor (AEffect* effect)
{
    if (juce::MessageManager::existsAndIsCurrentThread())
        juce::ModalComponentManager::getInstance()->cancelAllModalComponents();

    return clientDispatcher.load() (effect, effEditClose, 0, 0, nullptr, 0.0f);
}

VstIntPtr dispatch (AEffect* effect, int opcode, int index, VstIntPtr value, void* pointer, float option)
{
    if (opcode == effEditClose)
        return closeEditor (effect);

    // Left to itself, the client would restart its message thread while an open editor is half destroyed.
    if (opcode == effClose)
        closeEditor (effect);

    return clientDispatcher.load() (effect, opcode, index, value, pointer, option);
}
} // namespace

extern "C" __attribute__ ((visibility ("default"))) AEffect* VSTPluginMain (audioMasterCallback host)
{
    auto* effect = juceVst2Main (host);

    if (effect != nullptr)
        clientDispatcher = std::exchange (effect->dispatcher, dispatch);

    return effect;
}
