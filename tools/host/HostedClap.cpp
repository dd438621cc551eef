/*
 * Drives a CLAP plug-in through its C interface and answers the calls that it makes back.
 * Parameter changes queue up in waitingChanges until a block or a flush hands them over through an
 * EventExchange, which also turns the plug-in's own parameter events into reports. Host callbacks
 * find their HostedClap through host_data, and those bound to a thread are checked against
 * mainThread or threadInBlock. A refusal by the plug-in mostly becomes an exception, while
 * setLayout, tryToActivate and openEditor can return it instead.
 */
#include "host/HostedClap.h"

#include <iostream>

namespace host
{
namespace
{
// Small enough that a plug-in must loop over its stream calls: a state of 20 bytes passes as 7, 7
// and 6.
constexpr uint64_t bytesPerStreamCall = 7;

void require (bool succeeded, const char* action)
{
    if (! succeeded)
        throw std::runtime_error (std::string ("The plug-in failed to ") + action);
}

/** For the host's callbacks, from which no exception can get past the plug-in. */
void requireThread (bool isAllowed)
{
    if (! isAllowed)
    {
        std::cerr << "The plug-in called its host on a forbidden thread\n";
        std::abort();
    }
}

clap_event_transport toEvent (const Transport& transport)
{
    // Song position is fixed point in CLAP, with 2^31 steps to the second, so 1.5 s becomes
    // 3221225472. Only tempo and seconds are flagged as valid; no position in beats is given.
    return { .header = { .size = sizeof (clap_event_transport), .type = CLAP_EVENT_TRANSPORT },
             .flags = CLAP_TRANSPORT_HAS_TEMPO | CLAP_TRANSPORT_HAS_SECONDS_TIMELINE
                      | (transport.isPlaying ? uint32_t { CLAP_TRANSPORT_IS_PLAYING } : 0),
             .song_pos_seconds = std::llround (transport.seconds * CLAP_SECTIME_FACTOR),
             .tempo = transport.tempo };
}

clap_audio_buffer toPort (const float* const* channels, int numChannels)
{
    return { .data32 = const_cast<float**> (channels), .channel_count = static_cast<uint32_t> (numChannels) };
}
} // namespace

/** The two event lists of one block or flush. */
class HostedClap::EventExchange
{
public:
    explicit EventExchange (HostedClap& host) : owner (host), room (host.outputEventCapacity)
    {
        // Swapping with the empty list takes the whole queue and holds the lock only briefly. A
        // change set after this waits for the next exchange.
        const std::scoped_lock lock (owner.changesMutex);
        changes.swap (owner.waitingChanges);
    }

    // Both lists carry this object's address as their context, so it must stay in place until the
    // plug-in's call returns.
    const clap_input_events input { this, [] (auto* list) { return static_cast<uint32_t> (of (list).changes.size()); },
                                    [] (auto* list, uint32_t index) -> const clap_event_header*
                                    { return &of (list).changes[index].header; } };

    const clap_output_events output { this, [] (auto* list, auto* event) { return of (list).take (*event); } };

private:
    template <typename List>
    static EventExchange& of (const List* list)
    {
        return *static_cast<EventExchange*> (list->ctx);
    }

    bool take (const clap_event_header& event)
    {
        using Kind = ParameterReport::Kind;

        // False tells the plug-in that the event was not taken. With a capacity of 2, the third
        // event of an exchange is refused, whatever its type.
        if (room == 0)
            return false;

        --room;

        if (event.type == CLAP_EVENT_PARAM_VALUE)
        {
            const auto& change = reinterpret_cast<const clap_event_param_value&> (event);
            report (Kind::value, change.param_id, change.value);
        }
        else if (event.type == CLAP_EVENT_PARAM_GESTURE_BEGIN || event.type == CLAP_EVENT_PARAM_GESTURE_END)
        {
            report (event.type == CLAP_EVENT_PARAM_GESTURE_BEGIN ? Kind::gestureBegin : Kind::gestureEnd,
                    reinterpret_cast<const clap_event_param_gesture&> (event).param_id, 0.0);
        }

        return true;
    }

    void report (ParameterReport::Kind kind, clap_id id, double value)
    {
        const auto& infos = owner.parameterInfos;
        // Reports name a parameter by its index, not by its CLAP id. An id that is not listed
        // gives the number of parameters, one past the last index.
        const auto index = std::ranges::find (infos, id, &clap_param_info::id) - infos.begin();
        owner.addReport ({ kind, static_cast<int> (index), value });
    }

    HostedClap& owner;
    int room;
    std::vector<clap_event_param_value> changes;
};

HostedClap::HostedClap (const juce::File& file)
    : library (file),
      description { .clap_version = CLAP_VERSION,
                    .host_data = this,
                    .name = "Vyrmoth test host",
                    .vendor = "",
                    .url = "",
                    .version = "1",
                    .get_extension = getHostExtension,
                    .request_restart = [] (auto*) {},
                    .request_process = [] (auto*) {},
                    .request_callback = [] (auto* host) { of (host).wantsCallback = true; } }
{
    const auto& factory = library.getFactory();
    // ClapLibrary has made sure of at least one plug-in, so index 0 exists. The plug-in may use
    // description for as long as it lives, and call the host as early as init.
    plugin.reset (factory.create_plugin (&factory, &description, factory.get_plugin_descriptor (&factory, 0)->id));
    require (plugin != nullptr && plugin->init (plugin.get()), "start");

    parameterInfos.resize (parameters().count (plugin.get()));

    for (uint32_t index = 0; index < parameterInfos.size(); ++index)
        require (parameters().get_info (plugin.get(), index, &parameterInfos[index]), "describe a parameter");
}

HostedClap::~HostedClap()
{
    // The editor and the activation must end before the plug-in is destroyed. The members follow
    // in reverse order of declaration, plugin before library, so the plug-in's code is still
    // loaded when destroy runs.
    closeEditor();
    deactivate();
}

HostedClap& HostedClap::of (const clap_host* host)
{
    return *static_cast<HostedClap*> (host->host_data);
}

HostedClap& HostedClap::onMainThread (const clap_host* host)
{
    requireThread (std::this_thread::get_id() == of (host).mainThread);
    return of (host);
}

const void* HostedClap::getHostExtension (const clap_host*, const char* id)
{
    static constexpr auto requestFlush = [] (const clap_host* host)
    {
        // Between blocks threadInBlock holds the id of no thread, so the check passes from
        // anywhere; during a block it fails only on the thread that runs it.
        requireThread (std::this_thread::get_id() != of (host).threadInBlock);
        ++of (host).numFlushRequests;
    };

    // The format allows any thread here, but real hosts touch their windows without checking.
    static constexpr auto requestResize = [] (const clap_host* host, uint32_t width, uint32_t height)
    {
        const auto& resize = onMainThread (host).onResizeRequest;
        return resize != nullptr && resize ({ static_cast<int> (width), static_cast<int> (height) });
    };

    // The plug-in may keep the pointers that it is given, so both tables are static and outlast
    // the call.
    static constexpr clap_host_params params { .rescan = [] (auto* host, auto) { ++onMainThread (host).numRescans; },
                                               .clear = [] (auto*, auto, auto) {},
                                               .request_flush = requestFlush };

    static constexpr clap_host_gui gui { .resize_hints_changed = [] (auto*) {},
                                         .request_resize = requestResize,
                                         .request_show = [] (auto*) { return false; },
                                         .request_hide = [] (auto*) { return false; },
                                         .closed = [] (auto*, bool) {} };

    if (std::string_view (id) == CLAP_EXT_PARAMS)
        return &params;

    return std::string_view (id) == CLAP_EXT_GUI ? &gui : nullptr;
}

const clap_param_info& HostedClap::getParameterInfo (int parameter) const
{
    return parameterInfos.at (static_cast<size_t> (parameter));
}

juce::String HostedClap::getParameterName (int parameter) const
{
    return juce::String::fromUTF8 (getParameterInfo (parameter).name);
}

// Asks the plug-in itself, so a change still waiting in the queue does not show yet.
double HostedClap::getValue (int parameter) const
{
    double value = 0.0;
    require (parameters().get_value (plugin.get(), getParameterInfo (parameter).id, &value), "give a value");
    return value;
}

juce::String HostedClap::getText (int parameter) const
{
    char text[CLAP_NAME_SIZE] {};
    require (parameters().value_to_text (plugin.get(), getParameterInfo (parameter).id, getValue (parameter), text,
                                         sizeof (text)),
             "write a value's text");
    return juce::String::fromUTF8 (text);
}

// The fields at -1 match every note, port, channel and key, so the change applies to the parameter
// as a whole. Two changes of one parameter both stay queued, in the order of the calls.
void HostedClap::setValue (int parameter, double value)
{
    const std::scoped_lock lock (changesMutex);
    waitingChanges.push_back ({ .header = { .size = sizeof (clap_event_param_value), .type = CLAP_EVENT_PARAM_VALUE },
                                .param_id = getParameterInfo (parameter).id,
                                .note_id = -1,
                                .port_index = -1,
                                .channel = -1,
                                .key = -1,
                                .value = value });
}

void HostedClap::setText (int parameter, const juce::String& text)
{
    double value = 0.0;
    require (parameters().text_to_value (plugin.get(), getParameterInfo (parameter).id, text.toRawUTF8(), &value),
             "read a value's text");
    setValue (parameter, value);
}

void HostedClap::flush()
{
    EventExchange events (*this);
    parameters().flush (plugin.get(), &events.input, &events.output);
}

// Tries each offered layout whose main ports have the wanted channel counts until one is accepted.
// Only then does layout change, from which process() takes the number of channels that it
// declares.
bool HostedClap::setLayout (Layout wanted)
{
    const auto& layouts = getExtension<clap_plugin_audio_ports_config> (CLAP_EXT_AUDIO_PORTS_CONFIG);
    clap_audio_ports_config offered {};

    for (uint32_t index = 0; index < layouts.count (plugin.get()); ++index)
    {
        require (layouts.get (plugin.get(), index, &offered), "describe a layout");

        if (std::cmp_equal (offered.main_input_channel_count, wanted.inputChannels)
            && std::cmp_equal (offered.main_output_channel_count, wanted.outputChannels)
            && layouts.select (plugin.get(), offered.id))
        {
            layout = wanted;
            return true;
        }
    }

    return false;
}

void HostedClap::activate (double sampleRate, int maxBlockSize)
{
    require (tryToActivate (sampleRate, maxBlockSize), "activate");
}

bool HostedClap::tryToActivate (double sampleRate, int maxBlockSize)
{
    // An active plug-in must be deactivated before it can take a new rate or block size. The flush
    // then delivers the waiting changes while no audio runs, so that activation already sees them.
    deactivate();
    flush();
    isActive = plugin->activate (plugin.get(), sampleRate, 1, static_cast<uint32_t> (maxBlockSize));

    if (isActive)
        require (plugin->start_processing (plugin.get()), "start processing");

    return isActive;
}

void HostedClap::deactivate()
{
    // The exchange makes a second call do nothing, which tryToActivate() and the destructor rely
    // on.
    if (std::exchange (isActive, false))
    {
        plugin->stop_processing (plugin.get());
        plugin->deactivate (plugin.get());
    }
}

// Channel counts come from layout and the length from output, so both buffers need at least that
// many channels, and input at least that many samples.
void HostedClap::process (const juce::AudioBuffer<float>& input, juce::AudioBuffer<float>& output,
                          const std::optional<Transport>& transport)
{
    EventExchange events (*this);
    const auto position = toEvent (transport.value_or (Transport {}));
    const auto inputPort = toPort (input.getArrayOfReadPointers(), layout.inputChannels);
    auto outputPort = toPort (output.getArrayOfWritePointers(), layout.outputChannels);

    const clap_process block { .steady_time = -1,
                               .frames_count = static_cast<uint32_t> (output.getNumSamples()),
                               .transport = transport ? &position : nullptr,
                               .audio_inputs = &inputPort,
                               .audio_outputs = &outputPort,
                               .audio_inputs_count = 1,
                               .audio_outputs_count = 1,
                               .in_events = &events.input,
                               .out_events = &events.output };

    threadInBlock = std::this_thread::get_id();
    const auto status = plugin->process (plugin.get(), &block);
    // Cleared before the status is checked, so that a failed block does not leave this thread
    // marked as busy.
    threadInBlock = std::thread::id();

    // Stricter than the format: a plug-in that asks to sleep after a block fails here just as one
    // that reports an error does.
    require (status == CLAP_PROCESS_CONTINUE, "keep processing");
}

juce::MemoryBlock HostedClap::saveState()
{
    const auto write = [] (const clap_ostream* stream, const void* data, uint64_t size)
    {
        const auto count = std::min (size, bytesPerStreamCall);
        static_cast<juce::MemoryOutputStream*> (stream->ctx)->write (data, count);
        return static_cast<int64_t> (count);
    };

    juce::MemoryOutputStream bytes;
    const clap_ostream stream { &bytes, write };
    require (getExtension<clap_plugin_state> (CLAP_EXT_STATE).save (plugin.get(), &stream), "save its state");
    return bytes.getMemoryBlock();
}

void HostedClap::loadState (const juce::MemoryBlock& state)
{
    const auto read = [] (const clap_istream* stream, void* data, uint64_t size) -> int64_t
    {
        const auto count = static_cast<int> (std::min (size, bytesPerStreamCall));
        // Gives 0 once the bytes run out, which is how CLAP marks the end of a stream.
        return static_cast<juce::MemoryInputStream*> (stream->ctx)->read (data, count);
    };

    juce::MemoryInputStream bytes (state, false);
    const clap_istream stream { &bytes, read };
    require (getExtension<clap_plugin_state> (CLAP_EXT_STATE).load (plugin.get(), &stream), "load a state");
}

std::optional<WindowSize> HostedClap::openEditor (std::uintptr_t parentWindow)
{
#if JUCE_WINDOWS
    const clap_window window { .api = CLAP_WINDOW_API_WIN32, .win32 = reinterpret_cast<clap_hwnd> (parentWindow) };
#else
    const clap_window window { .api = CLAP_WINDOW_API_X11, .x11 = parentWindow };
#endif

    // The last argument asks for an embedded editor, not a floating one. The flag is set as soon
    // as create succeeds, so that if a later step throws, closeEditor() still destroys what
    // exists.
    isEditorOpen =
        gui().is_api_supported (plugin.get(), window.api, false) && gui().create (plugin.get(), window.api, false);

    if (! isEditorOpen)
        return std::nullopt;

    uint32_t width = 0, height = 0;

    require (gui().get_size (plugin.get(), &width, &height) && gui().set_parent (plugin.get(), &window)
                 && gui().show (plugin.get()),
             "show its editor");

    return WindowSize { static_cast<int> (width), static_cast<int> (height) };
}

WindowSize HostedClap::resizeEditor (WindowSize wanted)
{
    auto width = static_cast<uint32_t> (wanted.width), height = static_cast<uint32_t> (wanted.height);

    // The chain stops at the first refusal. adjust_size may change width and height to a size that
    // the plug-in can take, set_size applies it, and get_size reads back what the editor has
    // become.
    require (gui().can_resize (plugin.get()) && gui().adjust_size (plugin.get(), &width, &height)
                 && gui().set_size (plugin.get(), width, height) && gui().get_size (plugin.get(), &width, &height),
             "resize its editor");

    return { static_cast<int> (width), static_cast<int> (height) };
}

void HostedClap::closeEditor()
{
    if (std::exchange (isEditorOpen, false))
    {
        gui().hide (plugin.get());
        gui().destroy (plugin.get());
    }
}

void HostedClap::idle()
{
    // Clearing the flag before the call keeps a request that the plug-in makes from inside
    // on_main_thread for the next idle().
    if (wantsCallback.exchange (false))
        plugin->on_main_thread (plugin.get());
}
} // namespace host
