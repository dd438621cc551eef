#pragma once

#include "core/BypassCrossfader.h"
#include "core/Product.h"

#include <juce_audio_processors/juce_audio_processors.h>

/** What an effect of ours tells a host about itself, and its crossfaded bypass. */
class VortanProcessor : public juce::AudioProcessor
{
public:
    const juce::String getName() const override { return product::name; }
    double getTailLengthSeconds() const override { return 0.0; }
    bool acceptsMidi() const override { return false; }
    bool producesMidi() const override { return false; }
    bool isMidiEffect() const override { return false; }

    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    const juce::String getProgramName (int) override { return {}; }
    void changeProgramName (int, const juce::String&) override {}

    /** Takes a state as setStateInformation does, and says whether it did: what is not a state changes nothing, and a
        host that is told so can tell its user that the project's copy of the plug-in was not restored.
    */
    virtual bool restoreState (const void* data, int sizeInBytes) = 0;

    /** Whether the last prepareToPlay() left it ready to process: false when memory ran out, and its blocks are
        silent until a later preparation succeeds.
    */
    virtual bool isPreparedToPlay() const noexcept = 0;

    /** Mono to mono, mono to stereo, and stereo to stereo. */
    bool isBusesLayoutSupported (const BusesLayout& layout) const override
    {
        return areChannelCountsSupported (layout.getMainInputChannels(), layout.getMainOutputChannels());
    }

    // The host's settings, as of the last prepareToPlay. Any thread may read them.
    static constexpr double defaultSampleRate = 44100.0;
    static constexpr int defaultBlockSize = 256;

    /** A host may name a maximum block size of up to 2^31 - 1. Longer blocks are processed in parts of this size. */
    static constexpr int longestPreparedBlock = 1 << 16;
    std::atomic<double> sampleRate { defaultSampleRate };
    std::atomic<int> blockSize { defaultBlockSize };

protected:
    VortanProcessor()
        : AudioProcessor (BusesProperties()
                              .withInput ("Input", juce::AudioChannelSet::stereo())
                              .withOutput ("Output", juce::AudioChannelSet::stereo()))
    {}

    static constexpr bool areChannelCountsSupported (int inputs, int outputs) noexcept
    {
        return inputs >= 1 && inputs <= outputs && outputs <= 2;
    }

    /** Under the callback lock. */
    void setBypass (bool shouldBeBypassed) noexcept { bypassFader.setBypassed (shouldBeBypassed); }

    BypassCrossfader bypassFader;
};
