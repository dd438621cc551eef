/*
 * Offers the plug-in to a CLAP host through the exported clap_entry. The host asks getFactory for
 * the plug-in factory, reads the one descriptor from it and passes that descriptor's id to
 * createPlugin, which builds an instance. The descriptor is shared by the listing, the id check
 * and each instance.
 */
#include "bindings/clap/ClapPlugin.h"
#include "core/Product.h"
#include "services/BuildSettings.h"

#if JUCE_WINDOWS
#include <windows.h>

/** JUCE registers its window classes under this handle, which keeps them apart from other plug-ins'. */
extern "C" BOOL WINAPI DllMain (HINSTANCE module, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH)
        juce::Process::setCurrentModuleInstanceHandle (module);

    return TRUE;
}
#endif

namespace
{
// Everything here is static because the descriptor holds bare pointers that must stay valid after
// the call. The address has to be built before the descriptor, which points into its text.
const clap_plugin_descriptor& getDescriptor()
{
    static const auto website = buildSettings::getAddress (buildSettings::WebPage::website).toStdString();
    // The null pointer ends the list, as it carries no length.
    static const char* features[] { CLAP_PLUGIN_FEATURE_AUDIO_EFFECT, nullptr };

    static const clap_plugin_descriptor descriptor { .clap_version = CLAP_VERSION,
                                                     .id = "com.Quernstone.Vyrmoth2",
                                                     .name = product::name,
                                                     .vendor = product::maker,
                                                     .url = "",
                                                     .manual_url = website.c_str(),
                                                     .support_url = website.c_str(),
                                                     .version = product::version,
                                                     .description = "",
                                                     .features = features };
    return descriptor;
}

const clap_plugin* CLAP_ABI createPlugin (const clap_plugin_factory*, const clap_host* host, const char* id)
{
    // The text of the id is compared, not its address, so the host may pass its own copy. Null
    // tells it that no instance was made.
    if (! clap_version_is_compatible (host->clap_version) || std::string_view (id) != getDescriptor().id)
        return nullptr;

    return createClapPlugin (getDescriptor(), *host);
}

// The count and the index check belong together: only index 0 has a descriptor, and any other
// gives null.
constexpr clap_plugin_factory factory {
    .get_plugin_count = [] (const clap_plugin_factory*) { return uint32_t { 1 }; },
    .get_plugin_descriptor = [] (const clap_plugin_factory*, uint32_t index)
    { return index == 0 ? &getDescriptor() : nullptr; },
    .create_plugin = createPlugin,
};

const void* CLAP_ABI getFactory (const char* id)
{
    // The factory has static storage, so the host can keep this pointer. Null means that the
    // requested kind of factory isn't offered.
    return std::string_view (id) == CLAP_PLUGIN_FACTORY_ID ? &factory : nullptr;
}
} // namespace

// The framework starts with the first instance and stops with the last, so a scan of the descriptor costs nothing.
const clap_plugin_entry clap_entry {
    .clap_version = CLAP_VERSION,
    .init = [] (const char*) { return true; },
    .deinit = [] {},
    .get_factory = getFactory,
};
