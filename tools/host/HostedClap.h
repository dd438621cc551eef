#pragma once

#include "host/ClapLibrary.h"
#include "host/HostedPlugin.h"

#include <thread>

namespace host
{
/** Hosts the first plug-in of a CLAP file.

    It is as spare as the format allows: it offers neither timers nor file descriptors, and its streams move a few
    bytes at a time. It is also strict: a call that the plug-in refuses throws, and a call that the plug-in makes
    on a forbidden thread ends the program.
*/
class HostedClap final : public HostedPlugin
{
public:
    explicit HostedClap (const juce::File&);
    ~HostedClap() override;

    int getNumParameters() const override { return static_cast<int> (parameterInfos.size()); }
    juce::String getParameterName (int parameter) const override;
    double getValue (int parameter) const override;
    juce::String getText (int parameter) const override;
    void setValue (int parameter, double value) override;
    void setText (int parameter, const juce::String& text) override;
    void flush() override;

    bool setLayout (Layout) override;
    void activate (double sampleRate, int maxBlockSize) override;

    /** Activates and starts processing, or returns false where the plug-in refuses to be activated. */
    bool tryToActivate (double sampleRate, int maxBlockSize);
    void deactivate() override;
    void process (const juce::AudioBuffer<float>& input, juce::AudioBuffer<float>& output,
                  const std::optional<Transport>&) override;

    juce::MemoryBlock saveState() override;
    void loadState (const juce::MemoryBlock&) override;

    std::optional<WindowSize> openEditor (std::uintptr_t parentWindow) override;
    void closeEditor() override;
    void idle() override;

    /** Resizes the editor as a drag of the window's edge would, and returns the size that it took. */
    WindowSize resizeEditor (WindowSize wanted);

    const clap_plugin* getPlugin() const { return plugin.get(); }
    const clap_param_info& getParameterInfo (int parameter) const;

    template <typename Extension>
    const Extension& getExtension (const char* id) const
    {
        if (const auto* extension = plugin->get_extension (plugin.get(), id))
            return *static_cast<const Extension*> (extension);

        throw std::runtime_error (std::string ("The plug-in lacks the extension ") + id);
    }

    /** How often the plug-in has asked for each. */
    std::atomic<int> numRescans { 0 }, numFlushRequests { 0 };

    /** How many events the host takes in one block or flush. */
    int outputEventCapacity = std::numeric_limits<int>::max();

private:
    class EventExchange;

    struct Destroy
    {
        void operator() (const clap_plugin* instance) const { instance->destroy (instance); }
    };

    static HostedClap& of (const clap_host*);
    static const void* getHostExtension (const clap_host*, const char* id);
    static HostedClap& onMainThread (const clap_host*);

    const clap_plugin_params& parameters() const { return getExtension<clap_plugin_params> (CLAP_EXT_PARAMS); }
    const clap_plugin_gui& gui() const { return getExtension<clap_plugin_gui> (CLAP_EXT_GUI); }

    ClapLibrary library;
    const clap_host description;
    const std::thread::id mainThread = std::this_thread::get_id();
    std::atomic<std::thread::id> threadInBlock;
    std::atomic<bool> wantsCallback { false };
    std::unique_ptr<const clap_plugin, Destroy> plugin;
    std::vector<clap_param_info> parameterInfos;

    std::mutex changesMutex;
    std::vector<clap_event_param_value> waitingChanges;

    Layout layout;
    bool isActive = false, isEditorOpen = false;
};
} // namespace host
