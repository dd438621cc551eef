/*
 * Runs a processor's audio for a CLAP host. The host picks a channel layout while inactive and
 * then activates, which prepares the processor. For each block, process opens the parameter
 * exchange, turns the transport into a JUCE position and calls render, which copies the input to
 * the output and lets the processor work there in place. The processor reads that position back
 * through getPosition, as this object is its play head. The active flag ties these together: it
 * bars layout changes, and without it render only passes the input through.
 */
#include "bindings/clap/ClapAudio.h"

#include "processor/VortanProcessor.h"

namespace
{
struct Layout
{
    const char* name;
    uint32_t inputChannels, outputChannels;
};

/** A layout's id is its index, which hosts store. */
constexpr std::array<Layout, 3> layouts { { { "Stereo", 2, 2 }, { "Mono to Stereo", 1, 2 }, { "Mono", 1, 1 } } };

// The input and the output port share this id, which lets getPort name it as the in-place partner
// in either direction.
constexpr clap_id mainPortId = 0;

// Any count but 1 is called stereo, which holds because the layouts have only 1 or 2 channels.
const char* portTypeOf (uint32_t channels)
{
    return channels == 1 ? CLAP_PORT_MONO : CLAP_PORT_STEREO;
}

juce::AudioChannelSet channelSetOf (uint32_t channels)
{
    return juce::AudioChannelSet::canonicalChannelSet (static_cast<int> (channels));
}

// Whatever the host doesn't flag stays unset, so the processor can tell an unknown value from 0.
// The seconds come last because they may be derived from the beats and the tempo: 8 beats at 120
// BPM give 8 * 60 / 120 = 4 s.
juce::AudioPlayHead::PositionInfo toPosition (const clap_event_transport& transport)
{
    const auto has = [&transport] (uint32_t flag) { return (transport.flags & flag) != 0; };

    juce::AudioPlayHead::PositionInfo position;
    position.setIsPlaying (has (CLAP_TRANSPORT_IS_PLAYING));
    position.setIsRecording (has (CLAP_TRANSPORT_IS_RECORDING));
    position.setIsLooping (has (CLAP_TRANSPORT_IS_LOOP_ACTIVE));

    // Some hosts flag a tempo and then send 0 in their first block.
    if (has (CLAP_TRANSPORT_HAS_TEMPO) && std::isfinite (transport.tempo) && transport.tempo > 0.0)
        position.setBpm (transport.tempo);

    if (has (CLAP_TRANSPORT_HAS_TIME_SIGNATURE))
        position.setTimeSignature (juce::AudioPlayHead::TimeSignature { transport.tsig_num, transport.tsig_denom });

    // CLAP counts beats in fixed point. The cast comes before the division to keep the fraction:
    // 1.5 beats would otherwise become 1.
    if (has (CLAP_TRANSPORT_HAS_BEATS_TIMELINE))
        position.setPpqPosition (static_cast<double> (transport.song_pos_beats) / CLAP_BEATTIME_FACTOR);

    // Synchronised LFOs follow the time in seconds, which a host that counts only beats still implies.
    if (has (CLAP_TRANSPORT_HAS_SECONDS_TIMELINE))
        position.setTimeInSeconds (static_cast<double> (transport.song_pos_seconds) / CLAP_SECTIME_FACTOR);
    else if (position.getPpqPosition() && position.getBpm())
        position.setTimeInSeconds (*position.getPpqPosition() * 60.0 / *position.getBpm());

    return position;
}

// A missing buffer, or one without 32-bit samples, counts as having no channels, so callers need
// no null checks of their own.
int countChannels (const clap_audio_buffer* buffer)
{
    return buffer != nullptr && buffer->data32 != nullptr ? static_cast<int> (buffer->channel_count) : 0;
}
} // namespace

ClapAudio::ClapAudio (VortanProcessor& processorToRun, ClapParameters& itsParameters)
    : processor (processorToRun), parameters (itsParameters)
{
    processor.setPlayHead (this);
}

ClapAudio::~ClapAudio()
{
    // The processor outlives this object and must not keep a pointer to it.
    processor.setPlayHead (nullptr);
}

uint32_t ClapAudio::countPorts (bool) const
{
    return 1;
}

bool ClapAudio::getPort (uint32_t index, bool isInput, clap_audio_port_info* info) const
{
    if (index >= countPorts (isInput))
        return false;

    const auto& bus = *processor.getBus (isInput, 0);
    const auto channels = static_cast<uint32_t> (bus.getNumberOfChannels());
    // A host may use one buffer for both ports only if the channel counts agree. "Mono to Stereo"
    // has 1 against 2, so it gets the invalid id.
    const auto portsMatch = processor.getTotalNumInputChannels() == processor.getTotalNumOutputChannels();

    *info = { .id = mainPortId,
              .flags = CLAP_AUDIO_PORT_IS_MAIN,
              .channel_count = channels,
              .port_type = portTypeOf (channels),
              .in_place_pair = portsMatch ? mainPortId : CLAP_INVALID_ID };
    // The name goes in after the assignment above, which overwrites the whole struct and would
    // blank it. A long name is cut to fit.
    bus.getName().copyToUTF8 (info->name, sizeof (info->name));
    return true;
}

uint32_t ClapAudio::countLayouts() const
{
    return layouts.size();
}

bool ClapAudio::getLayout (uint32_t index, clap_audio_ports_config* config) const
{
    if (index >= countLayouts())
        return false;

    const auto& layout = layouts[index];

    *config = { .id = index,
                .input_port_count = 1,
                .output_port_count = 1,
                .has_main_input = true,
                .main_input_channel_count = layout.inputChannels,
                .main_input_port_type = portTypeOf (layout.inputChannels),
                .has_main_output = true,
                .main_output_channel_count = layout.outputChannels,
                .main_output_port_type = portTypeOf (layout.outputChannels) };
    // As in getPort, the name has to follow the assignment of the struct.
    juce::String (layout.name).copyToUTF8 (config->name, sizeof (config->name));
    return true;
}

bool ClapAudio::selectLayout (clap_id id)
{
    // The order matters: the id is checked before it indexes the table. The processor has the last
    // word and may still turn the layout down.
    return ! active && id < countLayouts()
           && processor.setBusesLayout (
               { { channelSetOf (layouts[id].inputChannels) }, { channelSetOf (layouts[id].outputChannels) } });
}

bool ClapAudio::activate (double sampleRate, uint32_t, uint32_t maxBlockSize)
{
    constexpr auto longestBlock = static_cast<uint32_t> (VortanProcessor::longestPreparedBlock);
    // The limit is applied before the cast, so a huge maximum from the host can't turn into a
    // negative int.
    const auto blockSize = static_cast<int> (std::min (maxBlockSize, longestBlock));

    processor.setRateAndBufferSizeDetails (sampleRate, blockSize);
    processor.prepareToPlay (sampleRate, blockSize);

    if (! processor.isPreparedToPlay())
    {
        processor.releaseResources();
        return false;
    }

    // Set only after the preparation has succeeded, so render never reaches an unprepared
    // processor through this flag.
    active = true;
    return true;
}

void ClapAudio::deactivate()
{
    // Cleared first, so the flag doesn't stay true while the resources are being released.
    active = false;
    processor.releaseResources();
}

bool ClapAudio::setRenderMode (clap_plugin_render_mode mode)
{
    // Every mode other than offline counts as real time.
    processor.setNonRealtime (mode == CLAP_RENDER_OFFLINE);
    return true;
}

void ClapAudio::reset()
{
    // render holds the same lock around processBlock, so a reset can't fall into the middle of a
    // block.
    const juce::ScopedLock lock (processor.getCallbackLock());
    processor.reset();
}

clap_process_status ClapAudio::process (const clap_process* block)
{
    // The exchange lasts until the function returns, so it spans the rendering and also takes
    // place in blocks without frames or outputs.
    const ClapParameters::ScopedExchange exchange (parameters, block->in_events, block->out_events);

    // Without this, a block that brings no transport would report the position of an earlier one.
    position.reset();

    if (block->transport != nullptr)
        position = toPosition (*block->transport);

    if (block->frames_count > 0 && block->audio_outputs_count > 0)
        render (block->audio_inputs_count > 0 ? block->audio_inputs : nullptr, *block->audio_outputs,
                static_cast<int> (block->frames_count));

    return CLAP_PROCESS_CONTINUE;
}

void ClapAudio::render (const clap_audio_buffer* input, clap_audio_buffer& output, int numSamples)
{
    const auto numChannels = countChannels (&output);

    // Output channels without an input are silenced: from mono to stereo, channel 0 is copied and
    // channel 1 cleared. The copy is skipped where the host uses the same memory for both.
    for (int channel = 0; channel < numChannels; ++channel)
    {
        if (channel >= countChannels (input))
            juce::FloatVectorOperations::clear (output.data32[channel], numSamples);
        else if (input->data32[channel] != output.data32[channel])
            juce::FloatVectorOperations::copy (output.data32[channel], input->data32[channel], numSamples);
    }

    // The mask marks channels that hold one constant value. Clearing it before the early return
    // covers both ways out.
    output.constant_mask = 0;

    // A host that brings fewer channels than it agreed on gets its input back.
    if (! active || numChannels < processor.getTotalNumOutputChannels())
        return;

    // The buffer refers to the host's memory, so the processor writes straight into the output.
    // Channels beyond the processor's own count keep what the loop above put there.
    juce::AudioBuffer<float> buffer (output.data32, processor.getTotalNumOutputChannels(), numSamples);
    const juce::ScopedLock lock (processor.getCallbackLock());
    processor.processBlock (buffer, noMidi);
}
