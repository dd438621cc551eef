#pragma once

#include "Fuzzer.h"

#include "core/SafeWrite.h"
#include "core/SafeXml.h"
#include "processor/Vyrmoth2AudioProcessor.h"

// What the fuzzers of states and presets share.

/** One instance takes all inputs, as it would in a long session. It is never destroyed. */
inline Vyrmoth2AudioProcessor& getProcessor()
{
    static auto& processor = *new Vyrmoth2AudioProcessor;
    return processor;
}

/** A state's XML text for each generation, with a short response beside the scratch files. */
inline juce::StringArray createStateTexts()
{
    juce::AudioBuffer<float> response (4, 64);
    response.clear();
    response.setSample (0, 20, 1.0f);

    const auto file = writeScratchFile ("ir.wav", {});
    juce::WavAudioFormat wav;
    require (safewrite::audio (file, response, 48000.0, wav, 24).wasOk());
    getProcessor().setIRFile (0, file.getFullPathName());

    return { getProcessor().createStateXml().toString(),
             R"(<Vyrmoth2_SETTINGS Preset="a" Bank="b" ParameterLock="Wet|Dry" )"
             R"(Snapshot="0|PFZ5cm1vdGhfU0VUVElOR1M+PFNUQVRFLz48L1Z5cm1vdGhfU0VUVElOR1M+">)"
             R"(<STATE Version="2" WaveFile="C:\a\ir.wav" WaveFile2="./TrueStereoQuad" PhotoFile="a.jpg" Gain1="1" )"
             R"(ConvolutionMode="MID/SIDE" CurrentIRinEditor="1" Generator_22="7" ChorusEnable="1" LFOEnableIR1-A="1" )"
             R"(SPACESIM="PHA+PHJvb21feCB2YWx1ZT0iMyIvPjwvcD4="/><ATTRIBUTES Tags="&#233;"/></Vyrmoth2_SETTINGS>)",
             R"(<Vyrmoth_SETTINGS><STATE WaveFile="ir.wav" Stretch="0.2" Start="0.1" End="0.9" FadeIn="0.3" )"
             R"(FadeOut="0.4" PreGain="0.8" TrueStereo="1"/></Vyrmoth_SETTINGS>)" };
}

/** Whatever it was given, the instance must load it, play finite audio, and write a state that it can read again. */
inline void requireSoundProcessor()
{
    constexpr int blockSize = 32;
    auto& processor = getProcessor();
    processor.prepareToPlay (48000.0, blockSize);

    juce::AudioBuffer<float> audio (2, blockSize);
    juce::MidiBuffer midi;
    audio.clear();
    audio.setSample (0, 0, 1.0f);
    processor.processBlock (audio, midi);

    for (int channel = 0; channel < audio.getNumChannels(); ++channel)
        require (std::isfinite (audio.getRMSLevel (channel, 0, blockSize)));

    juce::MemoryBlock state;
    processor.getStateInformation (state);
    require (safexml::parse (state.begin() + 8, state.getSize() - 8) != nullptr);

    juce::MessageManager::getInstance()->runDispatchLoopUntil (1);
}
