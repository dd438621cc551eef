#pragma once

#include "bindings/clap/ClapHostLink.h"
#include "bindings/clap/MessageLoop.h"
#include "processor/VortanProcessor.h"

/** Moves a processor's state, byte for byte, over a host's streams, which may take or give a little at a time.
    The streams are used only on the calling thread, which may be any.
*/
class ClapState
{
public:
    ClapState (VortanProcessor& processorToUse, ClapHostLink& hostLink, MessageLoop& loop)
        : processor (processorToUse), host (hostLink), messageLoop (loop)
    {}

    bool save (const clap_ostream*);

    /** Changes nothing, and fails, unless the stream could be read to its end and held a state. */
    bool load (const clap_istream*);

private:
    VortanProcessor& processor;
    ClapHostLink& host;
    MessageLoop& messageLoop;
};
