#pragma once

#include "bindings/clap/ClapApi.h"

/** Makes an instance, which the host owns until it calls its destroy function. Returns null on failure. */
const clap_plugin* createClapPlugin (const clap_plugin_descriptor&, const clap_host&) noexcept;
