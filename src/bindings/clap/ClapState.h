#pragma once

#include "bindings/clap/ClapHostLink.h"
#include "bindings/clap/MessageLoop.h"

#include <juce_audio_processors/juce_audio_processors.h>

/** Moves a processor's state, byte for byte, over a host's streams, which may take or give a little at a time.
    The streams are used only on the calling thread, which may be any.
*/
class ClapState
{
public:
    ClapState (juce::AudioProcessor& processorToUse, ClapHostLink& hostLink, MessageLoop& loop)
        : processor (processorToUse), host (hostLink), messageLoop (loop)
    {}

    bool save (const clap_ostream*);

    /** Changes nothing unless the stream could be read to its end. */
    bool load (const clap_istream*);

private:
    juce::AudioProcessor& processor;
    ClapHostLink& host;
    MessageLoop& messageLoop;
};
