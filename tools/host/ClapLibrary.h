#pragma once

#include "bindings/clap/ClapApi.h"

#include <juce_core/juce_core.h>

namespace host
{
/** A CLAP file, loaded and initialised for as long as this lives. */
class ClapLibrary
{
public:
    /** Throws std::runtime_error when the file is no CLAP plug-in. */
    explicit ClapLibrary (const juce::File&);
    ~ClapLibrary();

    const clap_plugin_entry& getEntry() const { return *entry; }
    const clap_plugin_factory& getFactory() const { return *factory; }

private:
    juce::DynamicLibrary library;
    const clap_plugin_entry* entry = nullptr;
    const clap_plugin_factory* factory = nullptr;

    JUCE_DECLARE_NON_COPYABLE (ClapLibrary)
};
} // namespace host
