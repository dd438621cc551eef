#pragma once

#include "core/Guarded.h"
#include "engine/ConvolverEngine.h"
#include "processor/VortanProcessor.h"
#include "processor/dsp/Playback.h"
#include "processor/dsp/SlotFilter.h"
#include "processor/loading/SlotLoadState.h"
#include "processor/parameters/HostParameters.h"
#include "services/GlobalSettings.h"
#include "services/UserSettings.h"
#include "synthesis/generator/GeneratedFiles.h"
#include "synthesis/generator/IRGeneratorSnapshot.h"
#include "synthesis/room/BackgroundProcess.h"
#include "widgets/ListLookAndFeel.h"
#include "widgets/NavigationLookAndFeel.h"

class EQWrapperEditor;
struct AudioFileContent;

/** One instance of the plug-in.

    The callback lock is held around every block, and by everything else that changes the audio path. Atomic and
    guarded members may be used on any thread; the other public ones belong to the message thread.
*/
class Vyrmoth2AudioProcessor final : public VortanProcessor, private juce::Timer, private juce::AsyncUpdater
{
public:
    template <typename T>
    using PerSlot = std::array<T, numSlots>;

    static constexpr int convolutionModeCount = 6;
    static constexpr int windowRefreshMs = 55;

    Vyrmoth2AudioProcessor();
    ~Vyrmoth2AudioProcessor() override;

    void prepareToPlay (double newSampleRate, int maximumBlockSize) override;
    void releaseResources() override {}
    void reset() override;

    using AudioProcessor::processBlock;
    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override;

    bool hasEditor() const override { return true; }
    juce::AudioProcessorEditor* createEditor() override;

    void getStateInformation (juce::MemoryBlock&) override;
    void setStateInformation (const void* data, int sizeInBytes) override;

    //==============================================================================
    // Responses. Any thread but the audio thread. A request returns at once and does not look at the file.

    void setIRFile (int slot, const juce::String& path);
    void clearIRFile (int slot);

    /** Requests both slots' files for a state that is being applied. When that state has chosen the convolution mode
        and names something for slot 2, a four-channel file in slot 1 overrules neither.
    */
    void restoreIRFiles (const PerSlot<juce::String>& paths, bool modeWasRestored);

    /** Loads a slot's file again, for a setting that only a load takes up. */
    void reloadIRFile (int slot);

    /** Call it when "PresetLoadBuffering" has changed. */
    void updateIrLoadFades();

    /** Starts the slot's impulse preview from the beginning, or stops it. */
    void setPreview (int slot, bool shouldPlay);

    //==============================================================================
    // What the audio thread has made of the parameters, for display. Any thread.

    SlotFilter::Targets getFilterTargets (int slot) const noexcept;
    eq::Values getEqTargets (int slot) const noexcept;

    //==============================================================================
    /** Writes `settings` to the product's file; false when that failed. Message thread. */
    bool saveGlobalSettings() { return settings.save (globalSettings); }

    GlobalSettings globalSettings;
    UserSettings settings;

    // These outlive the editor, and every component that the processor owns.
    vortan::VortanLookAndFeel editorLookAndFeel;
    ListLookAndFeel listLookAndFeel;
    NavigationLookAndFeel navigationLookAndFeel;

    PerSlot<vortan::ConvolverEngine> engines;
    PerSlot<GuardedText> requestedIrPath; ///< Written through the requests above.
    PerSlot<GuardedText> loadedIrPath;    ///< What the last load took up; empty while a request waits.
    PerSlot<std::atomic<SlotLoadState>> slotLoadState {};
    PerSlot<std::atomic<double>> irSampleRate {};   ///< Of the slot's file; 0 before the first load.
    PerSlot<std::atomic<double>> loadDurationMs {}; ///< Of the last load, its fades included.

    PerSlot<vortan::Playback> previewPlayers;
    PerSlot<std::atomic<bool>> previewActive {}; ///< The audio thread clears it at the end of the response.
    PerSlot<std::atomic<bool>> eqModulated {};   ///< An LFO moved the slot's equaliser in the last block.

    std::atomic<int> currentIrInEditor { 0 };
    int currentPage = 0;
    int tailBlockSizeChoice = 1; ///< 1 for "Auto", otherwise the size in samples.

    BackgroundProcess roomSimulator;
    Guarded<IRGeneratorSnapshot> generatorValues;
    GeneratedFiles generatedFiles;

private:
    // The parameters report to these while they are being created.
    std::atomic<bool> pendingParameterUpdate { false };
    std::atomic<float> lastSnapshotValue { 0.0f };

public:
    const HostParameters parameters;

    /** The slots' equaliser panels. They live here so that the audio thread can feed their spectra without regard to
        the editor, which only shows them.
    */
    const PerSlot<std::unique_ptr<EQWrapperEditor>> eqEditors;

private:
    struct AudioPath;
    struct Loading;

    void loadGlobalSettings() { settings.load (globalSettings); }
    void prepareAudioPath();
    void timerCallback() override;

    // ParameterPush.cpp
    void parameterValueChanged (const juce::String& name, float normalised);
    void handleAsyncUpdate() override;
    void followIrLink() noexcept;
    void snapshotLinkedParameters() noexcept;
    void pushParametersToSlots() noexcept;
    void pushSlotParametersToEqualiser (int slot) noexcept;
    void pushSlotParametersToEngine (int slot) noexcept;

    /** Ends the application of a state: the equalisers jump to their values, and "IR Link" starts afresh. */
    void adoptRestoredParameters();

    // BlockProcessing.cpp
    void synchroniseLfos();
    void renderLfos (int numSamples) noexcept;
    void processChunk (juce::AudioBuffer<float>&, int start, int numSamples);
    void processStereo (StereoBlock);
    bool playPreview (StereoBlock) noexcept;
    void routeThroughSlots (StereoBlock);
    void keepUnusedSlotInStep (StereoBlock scratch);
    void mixWetAndDry (StereoBlock wet, StereoBlock dry) noexcept;
    void limitOutput (StereoBlock) noexcept;

    // SlotProcessing.cpp
    void processSlot (int slot, StereoBlock);
    bool isMutedWhenBypassed (int slot) const noexcept;

    // loading/
    void advanceSlotLoad (int slot);
    SlotLoadState takeLoadStep (int slot, SlotLoadState);
    bool isWaitingForOtherSlot (int slot) const noexcept;
    void loadWhileSilent (bool force);
    void loadSlotImpulseResponse (int slot, bool force);
    bool loadTrueStereoSet (int slot, const juce::String& path, const AudioFileContent&);
    void loadSecondHalf();
    bool loadEngine (int slot, AudioFileContent);
    void requestLoad (int slot, const juce::String& path);

    void recallSnapshot (int index);

    std::atomic<int> idleTicks { 0 }; ///< Timer ticks since the last block.
    const std::unique_ptr<AudioPath> audioPath;
    const std::unique_ptr<Loading> loading;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Vyrmoth2AudioProcessor)
};
