/*
 * Loads a CLAP library, initialises its entry point and takes its plug-in factory, which must
 * offer at least one plug-in.
 */
#include "host/ClapLibrary.h"

namespace host
{
ClapLibrary::ClapLibrary (const juce::File& file) : library (file.getFullPathName())
{
    entry = static_cast<const clap_plugin_entry*> (library.getFunction ("clap_entry"));

    if (entry != nullptr && entry->init (file.getFullPathName().toRawUTF8()))
    {
        factory = static_cast<const clap_plugin_factory*> (entry->get_factory (CLAP_PLUGIN_FACTORY_ID));

        if (factory != nullptr && factory->get_plugin_count (factory) > 0)
            return;

        // A constructor that throws gets no destructor call, so init is balanced here.
        entry->deinit();
    }

    throw std::runtime_error (file.getFullPathName().toStdString() + " does not load as a CLAP plug-in");
}

ClapLibrary::~ClapLibrary()
{
    entry->deinit();
}
} // namespace host
