/*
 * Loads a VST2 library and drives its plug-in through the structure that the library's entry
 * function returns. Calls to the plug-in go through its dispatcher or its direct functions; its
 * questions come back through Connection's callback, which finds the right host by the structure's
 * user pointer. Parameter edits become reports to the owner, and a wish for another size goes to
 * onResizeRequest. The sample rate given to activate turns the transport's seconds into samples in
 * process, so activate has to come first.
 */
#include "bindings/hosting/HostedVst2.h"

#include <pluginterfaces/vst2.x/aeffectx.h>

namespace host
{
/** The plug-in's structure, and the answers to its questions. */
struct HostedVst2::Connection
{
    static VstIntPtr callback (AEffect* effect, int opcode, int index, VstIntPtr value, void* pointer, float option)
    {
        // Plug-ins ask for the version while the entry function still runs, before there is a
        // structure or a Connection, so this is answered without either.
        if (opcode == audioMasterVersion)
            return kVstVersion;

        if (effect == nullptr || effect->user == nullptr)
            return 0;

        return static_cast<Connection*> (effect->user)->answer (opcode, index, value, pointer, option);
    }

    VstIntPtr answer (int opcode, int index, VstIntPtr value, void* pointer, float option)
    {
        using Kind = ParameterReport::Kind;

        switch (opcode)
        {
            case audioMasterBeginEdit: owner.addReport ({ Kind::gestureBegin, index }); return 1;
            case audioMasterAutomate: owner.addReport ({ Kind::value, index, option }); return 1;
            case audioMasterEndEdit: owner.addReport ({ Kind::gestureEnd, index }); return 1;
            // The plug-in gets a pointer into this Connection, good until the next block changes
            // it. Without a transport the answer is null.
            case audioMasterGetTime: return time ? reinterpret_cast<VstIntPtr> (&*time) : 0;
            case audioMasterCanDo: return std::string_view (static_cast<char*> (pointer)) == "sizeWindow";
            // The width comes as the index and the height as the value: 800 and 600 ask for a
            // window of 800 by 600. With nobody to ask, the answer is 0, a refusal.
            case audioMasterSizeWindow:
                return owner.onResizeRequest != nullptr && owner.onResizeRequest ({ index, static_cast<int> (value) });
            default: return 0;
        }
    }

    HostedVst2& owner;
    AEffect& effect;
    double sampleRate = 0.0;
    std::optional<VstTimeInfo> time;
};

HostedVst2::HostedVst2 (const juce::File& file) : library (file.getFullPathName())
{
    const auto entry = reinterpret_cast<AEffect* (*) (audioMasterCallback)> (library.getFunction ("VSTPluginMain"));
    auto* effect = entry != nullptr ? entry (Connection::callback) : nullptr;

    if (effect == nullptr || effect->magic != kEffectMagic)
        throw std::runtime_error (file.getFullPathName().toStdString() + " does not load as a VST2 plug-in");

    connection = std::make_unique<Connection> (*this, *effect);
    // Set before effOpen, so that questions asked during opening reach answer. Until then they get
    // 0, except the one for the version.
    effect->user = connection.get();
    dispatch (effOpen);
}

HostedVst2::~HostedVst2()
{
    // Like some real hosts, this one does not close an open editor first.
    deactivate();
    // After this the plug-in's structure must not be used. The library is still loaded here, as
    // its member is destroyed after this body.
    dispatch (effClose);
}

intptr_t HostedVst2::dispatch (int opcode, int index, intptr_t value, void* pointer, float option) const
{
    return connection->effect.dispatcher (&connection->effect, opcode, index, value, pointer, option);
}

juce::String HostedVst2::askForText (int opcode, int index) const
{
    // The opcode passes no length, so the plug-in writes into a buffer with room to spare. Zeroed,
    // it reads as an empty text when nothing is written.
    char text[256] {};
    dispatch (opcode, index, 0, text);
    return juce::String::fromUTF8 (text);
}

int HostedVst2::getNumParameters() const
{
    return connection->effect.numParams;
}

juce::String HostedVst2::getParameterName (int parameter) const
{
    return askForText (effGetParamName, parameter);
}

double HostedVst2::getValue (int parameter) const
{
    return connection->effect.getParameter (&connection->effect, parameter);
}

juce::String HostedVst2::getText (int parameter) const
{
    return askForText (effGetParamDisplay, parameter);
}

void HostedVst2::setValue (int parameter, double value)
{
    // The plug-in takes a float, so a value may come back slightly changed: 0.1 returns from
    // getValue as about 0.1000000015.
    connection->effect.setParameter (&connection->effect, parameter, static_cast<float> (value));
}

void HostedVst2::setText (int parameter, const juce::String& text)
{
    dispatch (effString2Parameter, parameter, 0, text.toStdString().data());
}

bool HostedVst2::setLayout (Layout layout)
{
    const auto arrangementOf = [] (int channels) {
        return VstSpeakerArrangement { channels == 1 ? kSpeakerArrMono : kSpeakerArrStereo, channels };
    };

    // VST2 passes the input's arrangement as a number in the value and the output's as the
    // pointer. Both live only for this call.
    auto input = arrangementOf (layout.inputChannels), output = arrangementOf (layout.outputChannels);
    return dispatch (effSetSpeakerArrangement, 0, reinterpret_cast<intptr_t> (&input), &output) != 0;
}

void HostedVst2::activate (double sampleRate, int maxBlockSize)
{
    // The rate and block size may change only while the plug-in is switched off, so a running one
    // is stopped first.
    deactivate();
    connection->sampleRate = sampleRate;
    dispatch (effSetSampleRate, 0, 0, nullptr, static_cast<float> (sampleRate));
    dispatch (effSetBlockSize, 0, maxBlockSize);
    dispatch (effMainsChanged, 0, 1);
    isActive = true;
}

void HostedVst2::deactivate()
{
    // The flag is cleared as it is read, so a second call, or the destructor's after an earlier
    // one, sends nothing.
    if (std::exchange (isActive, false))
        dispatch (effMainsChanged, 0, 0);
}

void HostedVst2::process (const juce::AudioBuffer<float>& input, juce::AudioBuffer<float>& output,
                          const std::optional<Transport>& transport)
{
    // Cleared for each block, so a block without a transport does not show the position of the one
    // before. Two seconds at 48000 Hz give a sample position of 96000.
    connection->time.reset();

    if (transport)
        connection->time = { .samplePos = transport->seconds * connection->sampleRate,
                             .sampleRate = connection->sampleRate,
                             .tempo = transport->tempo,
                             .flags = kVstTempoValid | (transport->isPlaying ? kVstTransportPlaying : 0) };

    connection->effect.processReplacing (&connection->effect, const_cast<float**> (input.getArrayOfReadPointers()),
                                         const_cast<float**> (output.getArrayOfWritePointers()),
                                         output.getNumSamples());
}

juce::MemoryBlock HostedVst2::saveState()
{
    void* data = nullptr;
    const auto size = dispatch (effGetChunk, 0, 0, &data);
    // The data stays the plug-in's own, so it is copied into the block at once.
    return { data, static_cast<size_t> (size) };
}

void HostedVst2::loadState (const juce::MemoryBlock& state)
{
    dispatch (effSetChunk, 0, static_cast<intptr_t> (state.getSize()), const_cast<void*> (state.getData()));
}

std::optional<WindowSize> HostedVst2::openEditor (std::uintptr_t parentWindow)
{
    ERect* bounds = nullptr;
    // The flag follows the opening alone. If the plug-in opens but gives no bounds, the result is
    // empty while the editor stays open, and closeEditor still has to be called.
    isEditorOpen = dispatch (effEditOpen, 0, 0, reinterpret_cast<void*> (parentWindow)) != 0;

    if (! isEditorOpen || dispatch (effEditGetRect, 0, 0, &bounds) == 0)
        return std::nullopt;

    return WindowSize { bounds->right - bounds->left, bounds->bottom - bounds->top };
}

void HostedVst2::closeEditor()
{
    if (std::exchange (isEditorOpen, false))
        dispatch (effEditClose);
}

void HostedVst2::idle()
{
    if (isEditorOpen)
        dispatch (effEditIdle);
}
} // namespace host
