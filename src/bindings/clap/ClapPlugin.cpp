/*
 * Builds the C structure through which a CLAP host drives one plug-in instance. createClapPlugin
 * makes an Instance on the message thread and stores its address in plugin_data. Host calls then
 * mostly go through forward, which finds the instance, picks the part that owns the method, and
 * runs it on the calling thread or the message thread. getExtension hands out constant tables of
 * such functions, shared by the instances, and destroy takes back the ownership that
 * createClapPlugin gave to the host.
 */
#include "bindings/clap/ClapPlugin.h"

#include "bindings/clap/ClapAudio.h"
#include "bindings/clap/ClapGui.h"
#include "bindings/clap/ClapState.h"

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter();

namespace
{
/** A processor and the parts that show it to a host. Built and destroyed on the message thread. */
struct Instance
{
    // The other members build themselves from their initialisers, in the order of their
    // declaration.
    explicit Instance (const clap_host& clapHost) : host (clapHost) {}

    // Relies on plugin_data, which createClapPlugin fills in before the host gets the pointer.
    static Instance& of (const clap_plugin* plugin) { return *static_cast<Instance*> (plugin->plugin_data); }

    template <typename Part>
    Part& get()
    {
        // The tuple holds references, and std::get picks one by its type, so no two parts may have
        // the same type.
        return std::get<Part&> (std::tie (host, parameters, audio, state, gui));
    }

    // The order of these members matters. The loop comes first so that it outlives the rest, and
    // the processor comes before the parts that refer to it. Destruction runs backwards: the
    // editor's part goes first, and the parameters stop listening while the processor still
    // exists.
    juce::SharedResourcePointer<MessageLoop> messageLoop;
    clap_plugin plugin {};
    ClapHostLink host;
    std::unique_ptr<juce::AudioProcessor> processor { createPluginFilter() };
    // Throws std::bad_cast if the factory made another kind of processor, and the instance is then
    // not created.
    VortanProcessor& effect { dynamic_cast<VortanProcessor&> (*processor) }; ///< The same, with what our effects add.
    ClapParameters parameters { *processor, host };
    ClapAudio audio { effect, parameters };
    ClapState state { effect, host, *messageLoop };
    ClapGui gui { *processor, host, *messageLoop };
};

// Where a forwarded method runs. With messageThread the host's call still waits for the result, so
// it does not suit calls made from the audio thread.
enum class RunOn
{
    callingThread,
    messageThread
};

// Needs no definition, as it is named only inside decltype, to deduce the class that a method
// pointer belongs to. From &ClapAudio::process it yields ClapAudio.
template <typename Member, typename Part>
Part partOf (Member Part::*);

/** The C function through which a host calls a method of one of the instance's parts; the field that it is
    assigned to supplies its signature. An exception must not reach the host, which sees a failure instead.
*/
template <auto method, RunOn thread = RunOn::callingThread, typename Result, typename... Arguments>
Result CLAP_ABI forward (const clap_plugin* plugin, Arguments... arguments) noexcept
{
    auto& instance = Instance::of (plugin);
    // Capturing by reference is sound even on the message thread, because call returns only after
    // the method has finished.
    const auto callMethod = [&] { return (instance.get<decltype (partOf (method))>().*method) (arguments...); };

    try
    {
        // An exception thrown on the message thread comes back through call and is rethrown here,
        // so one handler serves both cases.
        if constexpr (thread == RunOn::messageThread)
            return instance.messageLoop->call (callMethod);
        else
            return callMethod();
    }
    catch (const std::exception&)
    {
        // Gives false, 0 or nothing, according to the return type. For process, 0 is
        // CLAP_PROCESS_ERROR.
        return Result();
    }
}

constexpr clap_plugin_audio_ports audioPorts { .count = forward<&ClapAudio::countPorts>,
                                               .get = forward<&ClapAudio::getPort> };

// Selecting a layout goes to the message thread, while the two queries are answered where they are
// asked.
constexpr clap_plugin_audio_ports_config audioLayouts {
    .count = forward<&ClapAudio::countLayouts>,
    .get = forward<&ClapAudio::getLayout>,
    .select = forward<&ClapAudio::selectLayout, RunOn::messageThread>,
};

constexpr clap_plugin_render render { .has_hard_realtime_requirement = [] (const clap_plugin*) { return false; },
                                      .set = forward<&ClapAudio::setRenderMode> };

// These stay on the calling thread because a host may flush from its audio thread, which must not
// wait for the message thread.
constexpr clap_plugin_params parameters {
    .count = forward<&ClapParameters::count>,
    .get_info = forward<&ClapParameters::getInfo>,
    .get_value = forward<&ClapParameters::getValue>,
    .value_to_text = forward<&ClapParameters::valueToText>,
    .text_to_value = forward<&ClapParameters::textToValue>,
    .flush = forward<&ClapParameters::flush>,
};

// Not sent to the message thread as a whole, since the streams must be used on the host's own
// thread. ClapState moves just its work on the processor across.
constexpr clap_plugin_state state { .save = forward<&ClapState::save>, .load = forward<&ClapState::load> };

// Calls that can touch components go to the message thread. The two that ask about window systems
// do not, and the transient window and title calls are answered without reaching ClapGui.
constexpr clap_plugin_gui gui {
    .is_api_supported = forward<&ClapGui::isApiSupported>,
    .get_preferred_api = forward<&ClapGui::getPreferredApi>,
    .create = forward<&ClapGui::create, RunOn::messageThread>,
    .destroy = forward<&ClapGui::destroy, RunOn::messageThread>,
    .set_scale = forward<&ClapGui::setScale, RunOn::messageThread>,
    .get_size = forward<&ClapGui::getSize, RunOn::messageThread>,
    .can_resize = forward<&ClapGui::canResize, RunOn::messageThread>,
    .get_resize_hints = forward<&ClapGui::getResizeHints, RunOn::messageThread>,
    .adjust_size = forward<&ClapGui::adjustSize, RunOn::messageThread>,
    .set_size = forward<&ClapGui::setSize, RunOn::messageThread>,
    .set_parent = forward<&ClapGui::setParent, RunOn::messageThread>,
    .set_transient = [] (const clap_plugin*, const clap_window*) { return false; },
    .suggest_title = [] (const clap_plugin*, const char*) {},
    .show = forward<&ClapGui::show, RunOn::messageThread>,
    .hide = forward<&ClapGui::hide, RunOn::messageThread>,
};

// Needs no instance: the tables are constants that stay valid while the library is loaded, and
// each function in them receives the plug-in pointer again.
const void* CLAP_ABI getExtension (const clap_plugin*, const char* id)
{
    static constexpr std::pair<std::string_view, const void*> extensions[] {
        { CLAP_EXT_AUDIO_PORTS, &audioPorts },
        { CLAP_EXT_AUDIO_PORTS_CONFIG, &audioLayouts },
        { CLAP_EXT_RENDER, &render },
        { CLAP_EXT_PARAMS, &parameters },
        { CLAP_EXT_STATE, &state },
        { CLAP_EXT_GUI, &gui },
    };

    // Comparing with a string_view compares the text, so the host may pass its own copy of the
    // name.
    for (const auto& [name, extension] : extensions)
        if (name == id)
            return extension;

    // Null tells the host that the extension is not supported.
    return nullptr;
}

void CLAP_ABI destroy (const clap_plugin* plugin)
{
    // The last instance must not take the loop with it while running on that loop.
    const juce::SharedResourcePointer<MessageLoop> messageLoop;
    std::unique_ptr<Instance> instance (&Instance::of (plugin));
    // Empties the pointer on the message thread and waits, so nothing is left to delete when it
    // goes out of scope on this thread.
    messageLoop->call ([&instance] { instance.reset(); });
}
} // namespace

const clap_plugin* createClapPlugin (const clap_plugin_descriptor& descriptor, const clap_host& host) noexcept
{
    try
    {
        // Keeps a loop running for the call below. The instance takes its own share only while it
        // is being built, which already happens on that loop.
        const juce::SharedResourcePointer<MessageLoop> messageLoop;
        auto instance = messageLoop->call ([&host] { return std::make_unique<Instance> (host); });

        // Filled in once the instance exists, since plugin_data is its address. The descriptor is
        // kept by pointer, so it must outlive the instance.
        instance->plugin = { .desc = &descriptor,
                             .plugin_data = instance.get(),
                             .init = forward<&ClapHostLink::connect>,
                             .destroy = destroy,
                             .activate = forward<&ClapAudio::activate, RunOn::messageThread>,
                             .deactivate = forward<&ClapAudio::deactivate, RunOn::messageThread>,
                             .start_processing = [] (const clap_plugin*) { return true; },
                             .stop_processing = [] (const clap_plugin*) {},
                             .reset = forward<&ClapAudio::reset>,
                             .process = forward<&ClapAudio::process>,
                             .get_extension = getExtension,
                             .on_main_thread = forward<&ClapHostLink::serveRequests> };

        // Ownership passes to the host here. Until this point the unique_ptr would delete the
        // instance.
        return &instance.release()->plugin;
    }
    catch (const std::exception&)
    {
        return nullptr;
    }
}
