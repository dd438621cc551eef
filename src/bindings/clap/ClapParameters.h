#pragma once

#include "bindings/clap/ClapHostLink.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <unordered_map>

/** Shows a processor's parameters to a CLAP host, each as its normalised value, and carries changes both ways. */
class ClapParameters : private juce::AudioProcessorListener
{
public:
    ClapParameters (juce::AudioProcessor&, ClapHostLink&);
    ~ClapParameters() override;

    uint32_t count() const;
    bool getInfo (uint32_t index, clap_param_info*) const;
    bool getValue (clap_id, double* value) const;
    bool valueToText (clap_id, double value, char* text, uint32_t capacity) const;
    bool textToValue (clap_id, const char* text, double* value) const;

    /** Takes the host's changes and gives it ours, without audio. Never overlaps a block. */
    void flush (const clap_input_events*, const clap_output_events*);

    /** Lives as long as an audio block: takes the host's changes before it, and gives it ours afterwards.
        The processor smooths every value, so a change takes effect from the start of its block.
    */
    class ScopedExchange
    {
    public:
        ScopedExchange (ClapParameters&, const clap_input_events*, const clap_output_events*);
        ~ScopedExchange();

    private:
        ClapParameters& owner;
        const clap_output_events* output;

        JUCE_DECLARE_NON_COPYABLE (ScopedExchange)
    };

private:
    /** What the host has yet to hear of a parameter. Flags, unlike a queue, need no lock and cannot overflow. */
    enum News : unsigned
    {
        valueChanged = 1,
        gestureBegan = 2,
        gestureHeld = 4
    };

    struct Entry
    {
        juce::AudioProcessorParameter* parameter = nullptr;
        clap_id id = CLAP_INVALID_ID;
        std::atomic<unsigned> news { 0 };
        bool hostSeesGesture = false;
    };

    juce::AudioProcessorParameter* find (clap_id) const;
    void receive (const clap_input_events&);
    void send (const clap_output_events&);
    static bool sendNews (Entry&, const clap_output_events&);
    void announce();

    void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float) override;
    void audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int index) override;
    void audioProcessorParameterChangeGestureEnd (juce::AudioProcessor*, int index) override;
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override;

    juce::AudioProcessor& processor;
    ClapHostLink& host;
    std::vector<Entry> entries;
    std::unordered_map<clap_id, juce::AudioProcessorParameter*> parametersById;
    std::atomic<bool> hasNews { false };
    std::atomic<std::thread::id> exchangingThread;

    JUCE_DECLARE_NON_COPYABLE (ClapParameters)
};
