#pragma once

#include "bindings/clap/ClapParameters.h"
#include "processor/VortanProcessor.h"

/** A processor's audio as a CLAP host sees it: one main port each way, activation, blocks and the transport. */
class ClapAudio : private juce::AudioPlayHead
{
public:
    ClapAudio (VortanProcessor&, ClapParameters&);
    ~ClapAudio() override;

    uint32_t countPorts (bool isInput) const;
    bool getPort (uint32_t index, bool isInput, clap_audio_port_info*) const;

    uint32_t countLayouts() const;
    bool getLayout (uint32_t index, clap_audio_ports_config*) const;

    /** Refused while active. */
    bool selectLayout (clap_id);

    /** Fails, and leaves it inactive, when the processor could not be prepared, as when memory ran out. */
    bool activate (double sampleRate, uint32_t minBlockSize, uint32_t maxBlockSize);
    void deactivate();

    /** In an offline render the processor waits for its background work. */
    bool setRenderMode (clap_plugin_render_mode);

    /** Audio thread. */
    void reset();

    /** Audio thread. It always asks for more blocks: the reported tail is 0, and a host that went by it or by
        silence would cut the reverb off.
    */
    clap_process_status process (const clap_process*);

private:
    void render (const clap_audio_buffer* input, clap_audio_buffer& output, int numSamples);
    juce::Optional<PositionInfo> getPosition() const override { return position; }

    VortanProcessor& processor;
    ClapParameters& parameters;
    juce::Optional<PositionInfo> position;
    juce::MidiBuffer noMidi;
    std::atomic<bool> active { false };

    JUCE_DECLARE_NON_COPYABLE (ClapAudio)
};
