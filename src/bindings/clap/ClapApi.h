#pragma once

// The CLAP interface. Debian packages only some of its headers, so the two extensions that we need
// beyond them are declared here, unless the build was pointed at a complete set.

#if __has_include(<clap/clap.h>)

#include <clap/clap.h>

#else

#include <clap/entry.h>
#include <clap/ext/audio-ports.h>
#include <clap/ext/gui.h>
#include <clap/ext/params.h>
#include <clap/ext/state.h>
#include <clap/plugin-factory.h>

inline constexpr char CLAP_EXT_AUDIO_PORTS_CONFIG[] = "clap.audio-ports-config";

struct clap_audio_ports_config
{
    clap_id id;
    char name[CLAP_NAME_SIZE];
    uint32_t input_port_count;
    uint32_t output_port_count;
    bool has_main_input;
    uint32_t main_input_channel_count;
    const char* main_input_port_type;
    bool has_main_output;
    uint32_t main_output_channel_count;
    const char* main_output_port_type;
};

struct clap_plugin_audio_ports_config
{
    uint32_t (CLAP_ABI* count) (const clap_plugin*);
    bool (CLAP_ABI* get) (const clap_plugin*, uint32_t index, clap_audio_ports_config*);
    bool (CLAP_ABI* select) (const clap_plugin*, clap_id);
};

inline constexpr char CLAP_EXT_RENDER[] = "clap.render";

using clap_plugin_render_mode = int32_t;
inline constexpr clap_plugin_render_mode CLAP_RENDER_OFFLINE = 1;

struct clap_plugin_render
{
    bool (CLAP_ABI* has_hard_realtime_requirement) (const clap_plugin*);
    bool (CLAP_ABI* set) (const clap_plugin*, clap_plugin_render_mode);
};

#endif

static_assert (sizeof (clap_audio_ports_config) == 304, "Hosts expect this layout");
